#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// What a media file's header tells without decoding it.
class MediaFileInfo {
 public:
  struct ImageSize {
    int width;
    int height;
  };
  // The pixel size of a PNG image, or nothing when the file is no PNG.
  static std::optional<ImageSize> PngSize(const std::filesystem::path& file);
  // The playing time of a RIFF WAVE clip, or nothing when the file is no WAVE.
  static std::optional<float> WaveSeconds(const std::filesystem::path& file);
};

}  // namespace Engine
