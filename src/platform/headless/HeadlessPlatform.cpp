#include "platform/headless/HeadlessPlatform.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/TextMetrics.h"
#include "engine/Time.h"

namespace Engine {

namespace {
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t LittleEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
}  // namespace

SpritePtr HeadlessPlatform::LoadSprite(const std::filesystem::path& file, const std::string& name) {
  // A PNG's size is in its first chunk: 8 signature bytes, then IHDR's length, type, width, height.
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return nullptr;
  static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), header.begin())) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->width = static_cast<int>(BigEndian32(&header[16]));
  sprite->height = static_cast<int>(BigEndian32(&header[20]));
  return sprite;
}

AudioClipPtr HeadlessPlatform::LoadClip(const std::filesystem::path& file, const std::string& name) {
  // Walk the RIFF chunks for "fmt " (byte rate) and "data" (its size).
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return nullptr;
  std::uint32_t byteRate = 0;
  for (;;) {
    std::array<unsigned char, 8> chunk{};
    if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) return nullptr;
    std::uint32_t size = LittleEndian32(&chunk[4]);
    std::string id(reinterpret_cast<const char*>(chunk.data()), 4);
    if (id == "fmt ") {
      std::array<unsigned char, 16> format{};
      if (!in.read(reinterpret_cast<char*>(format.data()), format.size())) return nullptr;
      byteRate = LittleEndian32(&format[8]);
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (id == "data") {
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      clip->lengthSeconds = byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.f;
      return clip;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

void HeadlessPlatform::PlayClip(const AudioClip& clip, float volume) {
  _played.push_back({clip.name, volume, Time::Now()});
}

bool HeadlessPlatform::PollInput(InputState& state) {
  state = {};
  return true;
}

void HeadlessPlatform::Render(const DrawList&) { ++_framesRendered; }

Vector2 HeadlessPlatform::MeasureText(const std::string& text, float size, bool bold) {
  return TextMetrics::Fixed(text, size, bold);
}

}  // namespace Engine
