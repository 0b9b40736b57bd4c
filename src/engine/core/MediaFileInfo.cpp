#include "engine/core/MediaFileInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace Engine {

namespace {
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t LittleEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
}  // namespace

std::optional<MediaFileInfo::ImageSize> MediaFileInfo::PngSize(const std::filesystem::path& file) {
  // A PNG's size is in its first chunk: 8 signature bytes, then IHDR's length, type, width, height.
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), header.begin())) return std::nullopt;
  return ImageSize{static_cast<int>(BigEndian32(&header[16])), static_cast<int>(BigEndian32(&header[20]))};
}

std::optional<float> MediaFileInfo::WaveSeconds(const std::filesystem::path& file) {
  // Walk the RIFF chunks for "fmt " (byte rate) and "data" (its size).
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
  if (std::string(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
      std::string(reinterpret_cast<const char*>(riff.data()) + 8, 4) != "WAVE")
    return std::nullopt;
  std::uint32_t byteRate = 0;
  for (;;) {
    std::array<unsigned char, 8> chunk{};
    if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) return std::nullopt;
    std::uint32_t size = LittleEndian32(&chunk[4]);
    std::string id(reinterpret_cast<const char*>(chunk.data()), 4);
    if (id == "fmt ") {
      std::array<unsigned char, 16> format{};
      if (!in.read(reinterpret_cast<char*>(format.data()), format.size())) return std::nullopt;
      byteRate = LittleEndian32(&format[8]);
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (id == "data") {
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.f;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

}  // namespace Engine
