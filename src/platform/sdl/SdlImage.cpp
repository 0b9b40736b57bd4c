#include "platform/sdl/SdlImage.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "engine/core/MediaFileInfo.h"
#include "engine/render/MipLevels.h"

namespace Engine {

namespace {
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// The surface's pixels, which are ARGB: alpha in the top byte, as the levels want it.
PixelImage PixelsOf(const SDL_Surface& argb) {
  PixelImage image{argb.w, argb.h, std::vector<std::uint32_t>(static_cast<std::size_t>(argb.w) * argb.h)};
  for (int y = 0; y < argb.h; ++y)
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * argb.w],
                static_cast<const Uint8*>(argb.pixels) + static_cast<std::ptrdiff_t>(y) * argb.pitch,
                static_cast<std::size_t>(argb.w) * sizeof(std::uint32_t));
  return image;
}

bool IsOpaque(const PixelImage& image) {
  for (std::uint32_t pixel : image.pixels)
    if ((pixel >> 24) != 0xFF) return false;
  return true;
}

Texture TextureOf(SDL_Renderer* renderer, SDL_Surface* surface, const std::filesystem::path& file) {
  Texture texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (!texture) throw std::runtime_error("Cannot make a texture of " + file.string() + ": " + SDL_GetError());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}
}  // namespace

SdlImage::~SdlImage() { DestroyTextures(); }

void SdlImage::DestroyTextures() {
  if (_ownerAlive.expired()) {
    _resized.Forget();
  } else {
    _resized.Destroy();
    for (SDL_Texture* texture : _levels) SDL_DestroyTexture(texture);
  }
  _levels.clear();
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

SdlImage::Level SdlImage::LevelOn(SDL_Renderer* renderer, const std::shared_ptr<const bool>& rendererAlive,
                                  Vector2 drawnPixels) {
  if (_levels.empty() || _owner != renderer || _ownerAlive.expired()) {
    DestroyTextures();
    Upload(renderer);
    _owner = renderer;
    _ownerAlive = rendererAlive;
  }
  std::size_t level = MipLevels::LevelFor(_width, _height, _levels.size(), drawnPixels);
  return {_levels[level], MipLevels::LevelSide(_width, level), MipLevels::LevelSide(_height, level)};
}

SDL_Texture* SdlImage::Resized(const Level& level, const SDL_Rect& source, int width, int height, SDL_RendererFlip flip,
                               unsigned frame) {
  return _resized.Get(_owner, level.texture, source, width, height, flip, frame);
}

void SdlImage::Upload(SDL_Renderer* renderer) {
  Surface decoded(IMG_Load(_file.string().c_str()));
  if (!decoded) throw std::runtime_error("Cannot decode the image " + _file.string() + ": " + IMG_GetError());
  // ARGB is every renderer's own order, and the software renderer blends it fastest.
  Surface pixels(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels) throw std::runtime_error("Cannot convert the image " + _file.string() + ": " + SDL_GetError());
  decoded.reset();
  std::vector<Texture> levels;
  levels.push_back(TextureOf(renderer, pixels.get(), _file));
  const PixelImage image = PixelsOf(*pixels);
  pixels.reset();
  _width = image.width, _height = image.height;
  _opaque = IsOpaque(image);
  for (PixelImage& level : MipLevels::Below(image)) {
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(level.pixels.data(), level.width, level.height, 32,
                                                       level.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error("Cannot hold a level of " + _file.string() + ": " + SDL_GetError());
    levels.push_back(TextureOf(renderer, surface.get(), _file));
  }
  // Kept only once every level is made, so a failure leaves nothing half done.
  for (Texture& level : levels) _levels.push_back(level.release());
}

}  // namespace Engine
