#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "platform/sdl/ResizedCopies.h"

namespace Engine {

// A sprite's pixels on the SDL backend. Loading reads only the file's header;
// the image is decoded when it is first drawn and then kept only as textures:
// the image and its halved levels (SDL's renderers have no mipmaps of their
// own), so that art drawn small is drawn from a level near its size, and, for the software
// renderer, the pieces it is drawn as at the size they are drawn (see ResizedCopies).
class SdlImage final : public BackendData {
 public:
  // One level's texture and its size in pixels.
  struct Level {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  explicit SdlImage(std::filesystem::path file) : _file(std::move(file)) {}
  ~SdlImage() override;
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;

  // A sprite for the file, or nullptr when it is no PNG image.
  static SpritePtr Load(const std::filesystem::path& file, const std::string& name);

  // The level to draw the image from when it fills drawnPixels on this renderer; rendererAlive
  // expires when the renderer (and with it every texture it made) is gone. Throws when the file
  // cannot be decoded.
  Level LevelOn(SDL_Renderer* renderer, const std::shared_ptr<const bool>& rendererAlive, Vector2 drawnPixels);
  // The piece source of the level scaled to width by height pixels and mirrored by flip, made on
  // the renderer of the last LevelOn; frame counts the frames drawn. Null when it cannot be made.
  SDL_Texture* Resized(const Level& level, const SDL_Rect& source, int width, int height, SDL_RendererFlip flip,
                       unsigned frame);
  // Whether the decoded image has no see-through pixel: drawn untinted it can be copied, not blended.
  bool Opaque() const { return _opaque; }

 private:
  void Upload(SDL_Renderer* renderer);
  void DestroyTextures();

  std::filesystem::path _file;
  SDL_Renderer* _owner = nullptr;
  std::vector<SDL_Texture*> _levels;  // the image first, then each half of the one before
  ResizedCopies _resized;
  int _width = 0;
  int _height = 0;
  bool _opaque = false;
  std::weak_ptr<const bool> _ownerAlive;
};

}  // namespace Engine
