#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The logical screen every camera and interface is laid out in: the window's
// shape (from 4:3 to 21:9 either way round, so the game fills the window with
// no bars) at the smallest size that holds 1280 by 720 points, turned with the
// window when it stands upright.
class Screen {
 public:
  static constexpr float SHORT_SIDE = 720;
  static constexpr float LONG_SIDE = 1280;
  static constexpr float NARROWEST_ASPECT = 4.f / 3.f;
  static constexpr float WIDEST_ASPECT = 21.f / 9.f;
  static constexpr Vector2 DEFAULT_SIZE{1280, 720};

  static Vector2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static bool IsPortrait() { return Size().y > Size().x; }
  // Counts the changes of size, so that layouts know when to arrange themselves again.
  static int Revision();

  // The logical size for a window of this shape.
  static Vector2 SizeFor(Vector2 window);
  static void FitWindow(Vector2 window) { SetSize(SizeFor(window)); }
  static void SetSize(Vector2 logical);

  // Output pixels per point as the backend in use draws the screen (1 until one draws), set
  // by the backend from its drawable's size: texts are rasterised and art is picked at the
  // pixels they fill, on a phone's narrow screen and on a high-density display alike.
  static float PixelsPerPoint();
  static void SetPixelsPerPoint(float pixels);
};

}  // namespace Engine
