#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace Brimvale::AssetGen {

// One file of the resource root and how to make it.
struct AssetJob {
  std::filesystem::path RelativePath;
  std::function<void(const std::filesystem::path&)> Write;
};

// Every picture and sound the game loads, under the names it loads them by.
class AssetCatalog {
 public:
  static std::vector<AssetJob> All();

  // Writes every asset below `root`, creating its folders.
  static void WriteAll(const std::filesystem::path& root);
};

}  // namespace Brimvale::AssetGen
