/*
 * Fixes one scale and a centred viewport at construction and maps every point through them. Window
 * points and touch fractions become pixels first, then share PixelsToLogical. Points over the bars
 * are not clamped: they come out negative or beyond the logical size.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace Engine {

// An empty window side gives a ratio of 1 instead of a division by zero, and the scale's floor
// keeps the inverse mapping finite.
Letterbox::Letterbox(Vector2 logicalSize, Vector2 windowSize, Vector2 outputPixels)
    : _pixelsPerWindowPoint{windowSize.x > 0 ? outputPixels.x / windowSize.x : 1.f,
                            windowSize.y > 0 ? outputPixels.y / windowSize.y : 1.f},
      _outputPixels(outputPixels),
      _scale(std::max(std::min(outputPixels.x / logicalSize.x, outputPixels.y / logicalSize.y), 1e-3f)) {
  // 1280 by 720 in 1920 by 1200 pixels takes the smaller scale, 1.5, giving a viewport 1920 by
  // 1080 that starts at y 60.
  float width = logicalSize.x * _scale, height = logicalSize.y * _scale;
  _viewport = {(outputPixels.x - width) / 2, (outputPixels.y - height) / 2, width, height};
}

Vector2 Letterbox::LogicalToPixels(Vector2 logical) const {
  return {_viewport.x + logical.x * _scale, _viewport.y + logical.y * _scale};
}

Vector2 Letterbox::PixelsToLogical(Vector2 pixels) const {
  return {(pixels.x - _viewport.x) / _scale, (pixels.y - _viewport.y) / _scale};
}

Vector2 Letterbox::WindowToLogical(Vector2 windowPoint) const {
  return PixelsToLogical({windowPoint.x * _pixelsPerWindowPoint.x, windowPoint.y * _pixelsPerWindowPoint.y});
}

Vector2 Letterbox::NormalizedToLogical(Vector2 fraction) const {
  return PixelsToLogical({fraction.x * _outputPixels.x, fraction.y * _outputPixels.y});
}

}  // namespace Engine
