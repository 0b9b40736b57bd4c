#include "platform/sdl/OffscreenPlatform.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/SdlImage.h"

namespace Engine {

namespace {
SDL_Surface* CreateSurface(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) throw std::runtime_error(std::string("Cannot make the offscreen surface: ") + SDL_GetError());
  return surface;
}

SDL_Renderer* CreateRenderer(SDL_Surface* surface) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) throw std::runtime_error(std::string("Cannot draw offscreen: ") + SDL_GetError());
  return renderer;
}
}  // namespace

OffscreenPlatform::OffscreenPlatform(int width, int height, const std::filesystem::path& fontFolder, Drawing drawing)
    : _surface(CreateSurface(width, height)),
      _target(CreateRenderer(_surface.get())),
      _renderer(_target.get(), _surface->format->format, fontFolder),
      _drawing(drawing) {}

SpritePtr OffscreenPlatform::LoadSprite(const std::filesystem::path& file, const std::string& name) {
  return SdlImage::Load(file, name);
}

AudioClipPtr OffscreenPlatform::LoadClip(const std::filesystem::path& file, const std::string& name) {
  return _audio.Load(file, name);
}

bool OffscreenPlatform::PollInput(InputState& state) {
  state = {};
  return true;
}

void OffscreenPlatform::Render(const DrawList& list) {
  if (_drawing == Drawing::Nothing) {
    // Drawing fits the logical screen to the output first; the geometry follows it just the same.
    _renderer.RefreshLetterbox();
    return;
  }
  _renderer.Draw(list);
  SDL_RenderFlush(_target.get());
}

Vector2 OffscreenPlatform::MeasureText(const std::string& text, float size, bool bold) {
  return _renderer.MeasureText(text, size, bold);
}

void OffscreenPlatform::SavePng(const std::filesystem::path& file) {
  SDL_RenderFlush(_target.get());
  if (IMG_SavePNG(_surface.get(), file.string().c_str()) != 0)
    throw std::runtime_error("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
}

}  // namespace Engine
