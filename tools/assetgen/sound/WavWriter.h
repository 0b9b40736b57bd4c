#pragma once

#include <filesystem>
#include <vector>

namespace Brimvale::AssetGen {

// Writes mono 16-bit PCM WAV files.
class WavWriter {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  // Samples are in -1 .. 1; anything beyond is clamped.
  static void Write(const std::filesystem::path& path, const std::vector<double>& samples);
};

}  // namespace Brimvale::AssetGen
