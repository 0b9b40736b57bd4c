#include "platform/sdl/SdlImage.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/MediaFileInfo.h"

namespace Engine {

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

  SDL_Surface* pixels = IMG_Load(_file.string().c_str());
  if (!pixels) throw std::runtime_error("Cannot decode the image " + _file.string() + ": " + IMG_GetError());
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
