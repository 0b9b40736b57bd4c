#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// What a media file's header and framing tell without decoding it: its size or length, and whether
// it is whole (every part of it there and, where the format keeps checksums, matching them).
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

  // A PNG whose chunks run from its header to its end marker, each with its checksum right.
  static bool IsWholePng(const std::filesystem::path& file);
  // A RIFF WAVE clip with its format and all of its sound data.
  static bool IsWholeWave(const std::filesystem::path& file);
  // A TrueType or OpenType font whose every table is there with its checksum right.
  static bool IsWholeFont(const std::filesystem::path& file);
};

}  // namespace Engine
