#include "engine/render/TextMetrics.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace Engine {

namespace {
// Keeps one line's texture within what a graphics processor takes.
constexpr int MAX_RASTER_PIXELS = 1024;
}  // namespace

std::size_t TextMetrics::CodePointCount(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

Vector2 TextMetrics::Fixed(const std::string& text, float size, bool bold) {
  float advance = bold ? 0.6f : 0.55f;
  return {static_cast<float>(CodePointCount(text)) * advance * size, text.empty() ? 0.f : size * 1.2f};
}

int TextMetrics::RasterPixels(float points) {
  return std::clamp(static_cast<int>(std::lround(points * Screen::PixelsPerPoint())), 1, MAX_RASTER_PIXELS);
}

}  // namespace Engine
