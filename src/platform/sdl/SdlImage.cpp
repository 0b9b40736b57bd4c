#include "platform/sdl/SdlImage.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/MediaFileInfo.h"

namespace Engine {

namespace {
bool IsOpaque(const SDL_Surface& argb) {
  for (int y = 0; y < argb.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}
}  // namespace

SdlImage::~SdlImage() {
  if (_texture && !_ownerAlive.expired()) SDL_DestroyTexture(_texture);
}

SpritePtr SdlImage::Load(const std::filesystem::path& file, const std::string& name) {
  auto size = MediaFileInfo::PngSize(file);
  if (!size) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->width = size->width;
  sprite->height = size->height;
  sprite->data = std::make_shared<SdlImage>(file);
  return sprite;
}

SDL_Texture* SdlImage::TextureOn(SDL_Renderer* renderer, const std::shared_ptr<const bool>& rendererAlive) {
  bool ownerGone = _ownerAlive.expired();
  if (_texture && _owner == renderer && !ownerGone) return _texture;
  if (_texture && !ownerGone) SDL_DestroyTexture(_texture);
  _texture = nullptr;

  SDL_Surface* decoded = IMG_Load(_file.string().c_str());
  if (!decoded) throw std::runtime_error("Cannot decode the image " + _file.string() + ": " + IMG_GetError());
  // ARGB is every renderer's own order, and the software renderer blends it fastest.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (!pixels) throw std::runtime_error("Cannot convert the image " + _file.string() + ": " + SDL_GetError());
  _opaque = IsOpaque(*pixels);
  _texture = SDL_CreateTextureFromSurface(renderer, pixels);
  SDL_FreeSurface(pixels);
  if (!_texture) throw std::runtime_error("Cannot make a texture of " + _file.string() + ": " + SDL_GetError());
  SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
  _owner = renderer;
  _ownerAlive = rendererAlive;
  return _texture;
}

}  // namespace Engine
