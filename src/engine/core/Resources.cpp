#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Platform.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
  static fs::path root = BRIMVALE_DEFAULT_RESOURCES;
  return root;
}

std::optional<fs::path> ExistingFile(const fs::path& base, std::initializer_list<const char*> extensions) {
  std::error_code error;
  if (fs::is_regular_file(base, error)) return base;
  for (const char* extension : extensions) {
    fs::path candidate = base;
    candidate += extension;
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) { RootPath() = root; }
const fs::path& Resources::Root() { return RootPath(); }

fs::path Resources::Resolve(const std::string& path) {
  fs::path relative(path);
  if (relative.is_absolute() || relative.has_root_name())
    throw std::invalid_argument("Resource path must be relative to the resource root: " + path);
  fs::path root = fs::weakly_canonical(RootPath());
  fs::path resolved = fs::weakly_canonical(root / relative);
  auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  if (rootEnd != root.end()) throw std::invalid_argument("Resource path leaves the resource root: " + path);
  return resolved;
}

std::vector<SpritePtr> Resources::LoadAllSprites(const std::string& folder) {
  fs::path directory = Resolve(folder);
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error))
    if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<SpritePtr> sprites;
  sprites.reserve(files.size());
  for (const fs::path& file : files)
    if (auto sprite = Platform::Current().LoadSprite(file, file.stem().string())) sprites.push_back(sprite);
  return sprites;
}

SpritePtr Resources::LoadSprite(const std::string& path) {
  auto file = ExistingFile(Resolve(path), {".png"});
  return file ? Platform::Current().LoadSprite(*file, file->stem().string()) : nullptr;
}

AudioClipPtr Resources::LoadClip(const std::string& path) {
  auto file = ExistingFile(Resolve(path), {".wav"});
  return file ? Platform::Current().LoadClip(*file, file->stem().string()) : nullptr;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = ExistingFile(Resolve(path), {".txt"});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace Engine
