#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// The game's files under one resource root. Paths are relative to the root and
// a path that would leave it is refused with std::invalid_argument.
class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // Every image (*.png) of a folder, named after its file without the extension, sorted by name.
  static std::vector<SpritePtr> LoadAllSprites(const std::string& folder);
  // One image or clip by path without extension ("Textures/UI/Button"), or nullptr when missing.
  static SpritePtr LoadSprite(const std::string& path);
  static AudioClipPtr LoadClip(const std::string& path);
  // A text file by path ("Localization/English", also found with ".txt"); empty when missing.
  static std::optional<std::string> LoadText(const std::string& path);

  // The file a resource path names, refusing paths outside the root.
  static std::filesystem::path Resolve(const std::string& path);
};

}  // namespace Engine
