#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {

class TextMetrics {
 public:
  // A deterministic measure: every code point is 0.55 (bold 0.6) of the size wide.
  static Vector2 Fixed(const std::string& text, float size, bool bold);
  static std::size_t CodePointCount(const std::string& utf8);
  // The font size in whole pixels a text of this size in points is rasterised at on the screen
  // in use, so that its glyphs are drawn one to one, never scaled after.
  static int RasterPixels(float points);
};

}  // namespace Engine
