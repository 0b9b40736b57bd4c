#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Fits the logical screen into a window as large as it goes with its aspect
// kept, centring it between bars, and maps points both ways. Window points are
// what the window system reports (mouse events); pixels are what the renderer
// draws into, more of them than window points on a high-DPI display.
class Letterbox {
 public:
  Letterbox(Vector2 logicalSize, Vector2 windowSize, Vector2 outputPixels);
  // A target with no window around it (an offscreen surface): window points are pixels.
  Letterbox(Vector2 logicalSize, Vector2 outputPixels) : Letterbox(logicalSize, outputPixels, outputPixels) {}

  // Output pixels per logical point.
  float Scale() const { return _scale; }
  // Where the logical screen lies on the output, in pixels.
  Rect Viewport() const { return _viewport; }

  Vector2 LogicalToPixels(Vector2 logical) const;
  Vector2 PixelsToLogical(Vector2 pixels) const;
  Vector2 WindowToLogical(Vector2 windowPoint) const;
  // A touch position given as fractions of the window's width and height.
  Vector2 NormalizedToLogical(Vector2 fraction) const;

 private:
  Vector2 _pixelsPerWindowPoint;
  Vector2 _outputPixels;
  float _scale;
  Rect _viewport;
};

}  // namespace Engine
