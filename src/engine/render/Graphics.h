#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {

// Text metrics of the backend in use (a fixed measure when there is none).
class Graphics {
 public:
  static Vector2 MeasureText(const std::string& text, float size, bool bold);
};

}  // namespace Engine
