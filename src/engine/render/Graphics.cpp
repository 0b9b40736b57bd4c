/*
 * Asks for a current platform before using its renderer, so text can be measured without one too.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Platform.h"
#include "engine/render/TextMetrics.h"

namespace Engine {

Vector2 Graphics::MeasureText(const std::string& text, float size, bool bold) {
  if (Platform::HasCurrent()) return Platform::Current().Renderer().MeasureText(text, size, bold);
  return TextMetrics::Fixed(text, size, bold);
}

}  // namespace Engine
