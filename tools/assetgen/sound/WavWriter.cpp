#include "sound/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Brimvale::AssetGen {

namespace {

void PutU32(std::vector<unsigned char>& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutU16(std::vector<unsigned char>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<unsigned char>(value));
  bytes.push_back(static_cast<unsigned char>(value >> 8));
}

void PutTag(std::vector<unsigned char>& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

}  // namespace

void WavWriter::Write(const std::filesystem::path& path, const std::vector<double>& samples) {
  constexpr std::uint16_t CHANNELS = 1;
  constexpr std::uint16_t BITS = 16;
  constexpr std::uint16_t BLOCK = CHANNELS * BITS / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BLOCK);

  std::vector<unsigned char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);
  PutU16(bytes, CHANNELS);
  PutU32(bytes, SAMPLE_RATE);
  PutU32(bytes, SAMPLE_RATE * BLOCK);
  PutU16(bytes, BLOCK);
  PutU16(bytes, BITS);
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (double sample : samples) {
    const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
    PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace Brimvale::AssetGen
