#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {

class TextMetrics {
 public:
  // A deterministic measure: every code point is 0.55 (bold 0.6) of the size wide.
  static Vector2 Fixed(const std::string& text, float size, bool bold);
  static std::size_t CodePointCount(const std::string& utf8);
};

}  // namespace Engine
