#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {

// A sprite's pixels on the SDL backend. Loading reads only the file's header;
// the image is decoded when it is first drawn and then kept only as a texture.
class SdlImage final : public BackendData {
 public:
  explicit SdlImage(std::filesystem::path file) : _file(std::move(file)) {}
  ~SdlImage() override;
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;

  // A sprite for the file, or nullptr when it is no PNG image.
  static SpritePtr Load(const std::filesystem::path& file, const std::string& name);

  // The texture on this renderer; rendererAlive expires when the renderer (and
  // with it every texture it made) is gone. Throws when the file cannot be decoded.
  SDL_Texture* TextureOn(SDL_Renderer* renderer, const std::shared_ptr<const bool>& rendererAlive);
  // Whether the decoded image has no see-through pixel: drawn untinted it can be copied, not blended.
  bool Opaque() const { return _opaque; }

 private:
  std::filesystem::path _file;
  SDL_Renderer* _owner = nullptr;
  SDL_Texture* _texture = nullptr;
  bool _opaque = false;
  std::weak_ptr<const bool> _ownerAlive;
};

}  // namespace Engine
