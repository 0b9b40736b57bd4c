#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The logical screen every camera and interface is laid out in: the window's
// shape (from 4:3 to 21:9 either way round, so the game fills the window with
// no bars) at the smallest size that holds 1280 by 720 points, turned with the
// window when it stands upright.
//
// On a phone, parts of the screen are hidden or hard to reach (a notch, rounded
// corners, the home bar): those insets are kept clear of controls, which anchor
// to the safe area inside them, while backgrounds still cover the whole screen.
class Screen {
 public:
  static constexpr float SHORT_SIDE = 720;
  static constexpr float LONG_SIDE = 1280;
  static constexpr float NARROWEST_ASPECT = 4.f / 3.f;
  static constexpr float WIDEST_ASPECT = 21.f / 9.f;
  static constexpr Vector2 DEFAULT_SIZE{1280, 720};

  // How far each edge of the safe area lies inside the screen's edge.
  struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
  };
  // A logical screen and its insets, in points.
  struct Fit {
    Vector2 size;
    Insets insets;
  };

  static Vector2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static bool IsPortrait() { return Size().y > Size().x; }
  static Insets SafeInsets();
  // Where controls stay: the whole screen but for its insets.
  static Rect SafeArea();
  // Counts the changes of size or insets, so that layouts know when to arrange themselves again.
  static int Revision();

  // The logical size for a window of this shape.
  static Vector2 SizeFor(Vector2 window);
  // The logical screen for a window whose edges hide the given insets (in the window's own
  // units): the safe area gets the size and shape the layouts are made for, as a whole window
  // of its shape would, and the insets add screen around it that only backgrounds reach.
  static Fit FitFor(Vector2 window, Insets windowInsets);
  static void FitWindow(Vector2 window, Insets windowInsets) { Use(FitFor(window, windowInsets)); }
  static void FitWindow(Vector2 window) { FitWindow(window, Insets{}); }
  static void SetSize(Vector2 logical, Insets safeInsets) { Use({logical, safeInsets}); }
  static void SetSize(Vector2 logical) { SetSize(logical, Insets{}); }

  // Output pixels per point as the backend in use draws the screen (1 until one draws), set
  // by the backend from its drawable's size: texts are rasterised and art is picked at the
  // pixels they fill, on a phone's narrow screen and on a high-density display alike.
  static float PixelsPerPoint();
  static void SetPixelsPerPoint(float pixels);

  // What the screen is: how many of its pixels make one CSS pixel (a browser's devicePixelRatio),
  // and whether a finger rather than a mouse points at it. A window on a desktop is the default.
  struct Device {
    float pixelRatio = 1;
    bool touch = false;
    friend bool operator==(const Device&, const Device&) = default;
  };
  static Device CurrentDevice();
  static void SetDevice(Device device);
  // Sizes a player reads and taps are measured in CSS pixels, the same on every device.
  static float CssPixelsPerPoint() { return PixelsPerPoint() / CurrentDevice().pixelRatio; }
  static float PointsForCss(float cssPixels) { return cssPixels / CssPixelsPerPoint(); }

 private:
  static void Use(const Fit& fit);
};

}  // namespace Engine
