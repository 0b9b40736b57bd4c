#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/core/Platform.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SilentAudio.h"

namespace Engine {

// The real renderer drawing into a surface in memory, for screenshots: SDL's
// software renderer, no display, no video subsystem, no sound, no input.
class OffscreenPlatform final : public IPlatform, private IRenderer {
 public:
  // Whether frames become pixels. Texts are measured with the real font either way, so a
  // test that reads only where things lie and how large they are can skip the drawing.
  enum class Drawing { Pixels, Nothing };

  OffscreenPlatform(int width, int height, const std::filesystem::path& fontFolder, Drawing drawing = Drawing::Pixels);

  IRenderer& Renderer() override { return *this; }
  SpritePtr LoadSprite(const std::filesystem::path& file, const std::string& name) override;
  AudioClipPtr LoadClip(const std::filesystem::path& file, const std::string& name) override;
  void PlayClip(const AudioClip&, float) override {}
  bool PollInput(InputState& state) override;
  void WaitForInput(double) override {}
  // No device in the hand; a photo or a layout test may stand for a phone that can buzz.
  bool CanVibrate() const override { return _canVibrate; }
  void SetCanVibrate(bool can) { _canVibrate = can; }

  // The edges of the surface a phone would hide, in its pixels (see SdlRenderer::SetSafeInsets).
  void SetSafeInsets(Screen::Insets surfaceInsets) { _renderer.SetSafeInsets(surfaceInsets); }

  // Writes what was drawn last as a PNG image; throws std::runtime_error when it cannot.
  void SavePng(const std::filesystem::path& file);

 private:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };
  void Render(const DrawList& list) override;
  Vector2 MeasureText(const std::string& text, float size, bool bold) override;

  SdlLibraries _libraries{0};
  std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface;
  std::unique_ptr<SDL_Renderer, RendererDeleter> _target;
  SdlRenderer _renderer;
  SilentAudio _audio;
  Drawing _drawing;
  bool _canVibrate = false;
};

}  // namespace Engine
