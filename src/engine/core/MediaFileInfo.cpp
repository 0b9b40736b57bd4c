#include "engine/core/MediaFileInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace {
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t LittleEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

std::optional<std::vector<unsigned char>> ReadAll(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return std::nullopt;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

// The CRC-32 a PNG chunk carries over its type and data, eight bytes a step: every picture is
// checked at launch, so this is the launch's own time.
std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
  using Table = std::array<std::uint32_t, 256>;
  static const std::array<Table, 8> TABLES = [] {
    std::array<Table, 8> tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      tables[0][n] = c;
    }
    for (std::size_t t = 1; t < 8; ++t)
      for (std::size_t n = 0; n < 256; ++n) tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFF];
    return tables;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (; size >= 8; data += 8, size -= 8) {
    const std::uint32_t low = crc ^ LittleEndian32(data), high = LittleEndian32(data + 4);
    crc = TABLES[7][low & 0xFF] ^ TABLES[6][(low >> 8) & 0xFF] ^ TABLES[5][(low >> 16) & 0xFF] ^ TABLES[4][low >> 24] ^
          TABLES[3][high & 0xFF] ^ TABLES[2][(high >> 8) & 0xFF] ^ TABLES[1][(high >> 16) & 0xFF] ^
          TABLES[0][high >> 24];
  }
  for (; size > 0; ++data, --size) crc = TABLES[0][(crc ^ *data) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

// A font table's checksum: the sum of its big-endian words, the last one padded with zeros.
std::uint32_t TableChecksum(const unsigned char* data, std::size_t size) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < size; i += 4) {
    unsigned char word[4] = {};
    std::copy(data + i, data + std::min(size, i + 4), word);
    sum += BigEndian32(word);
  }
  return sum;
}

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}  // namespace

std::optional<MediaFileInfo::ImageSize> MediaFileInfo::PngSize(const std::filesystem::path& file) {
  // A PNG's size is in its first chunk: 8 signature bytes, then IHDR's length, type, width, height.
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), header.begin())) return std::nullopt;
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

bool MediaFileInfo::IsWholePng(const std::filesystem::path& file) {
  const auto bytes = ReadAll(file);
  if (!bytes || bytes->size() < 8 || !std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes->begin()))
    return false;
  const unsigned char* data = bytes->data();
  // Each chunk: its data's length, its type, the data, and a CRC over the type and data.
  for (std::size_t at = 8; at + 12 <= bytes->size();) {
    const std::size_t length = BigEndian32(data + at);
    if (length > bytes->size() - at - 12) return false;
    const std::string type(reinterpret_cast<const char*>(data + at + 4), 4);
    if (at == 8 && type != "IHDR") return false;
    if (Crc32(data + at + 4, length + 4) != BigEndian32(data + at + 8 + length)) return false;
    if (type == "IEND") return true;
    at += 12 + length;
  }
  return false;
}

bool MediaFileInfo::IsWholeWave(const std::filesystem::path& file) {
  const auto bytes = ReadAll(file);
  if (!bytes || bytes->size() < 12) return false;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (text.substr(0, 4) != "RIFF" || text.substr(8, 4) != "WAVE") return false;
  bool hasFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes->size();) {
    const std::size_t length = LittleEndian32(bytes->data() + at + 4);
    const std::string_view id = text.substr(at, 4);
    if (length > bytes->size() - at - 8) return false;
    if (id == "data") return hasFormat;
    hasFormat = hasFormat || (id == "fmt " && length >= 16);
    at += 8 + length + (length & 1);
  }
  return false;
}

bool MediaFileInfo::IsWholeFont(const std::filesystem::path& file) {
  const auto bytes = ReadAll(file);
  if (!bytes || bytes->size() < 12) return false;
  const unsigned char* data = bytes->data();
  const std::uint32_t version = BigEndian32(data);
  if (version != 0x00010000U && version != 0x74727565U /* true */ && version != 0x4F54544FU /* OTTO */) return false;
  const std::size_t tables = (std::size_t{data[4]} << 8) | data[5];
  if (tables == 0 || 12 + tables * 16 > bytes->size()) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    const unsigned char* record = data + 12 + i * 16;
    const std::size_t offset = BigEndian32(record + 8), length = BigEndian32(record + 12);
    if (offset > bytes->size() || length > bytes->size() - offset) return false;
    std::uint32_t sum = TableChecksum(data + offset, length);
    // The head table's checksum is taken with its whole-font adjustment word left out.
    if (std::string(reinterpret_cast<const char*>(record), 4) == "head" && length >= 12)
      sum -= BigEndian32(data + offset + 8);
    if (sum != BigEndian32(record + 4)) return false;
  }
  return true;
}

}  // namespace Engine
