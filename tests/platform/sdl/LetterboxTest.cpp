/*
 * Checks how Letterbox fits a 1280 by 720 logical screen into a window of another shape, centred
 * between bars, and converts points between the two. Three units are involved: window points for
 * the mouse, renderer pixels for drawing, and logical points for the game.
 */
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using Engine::Letterbox;
using Engine::Vector2;

namespace {

constexpr Vector2 LOGICAL{1280, 720};

struct WindowCase {
  const char* name;
  Vector2 window;  // window points
  Vector2 output;  // renderer pixels
  Vector2 windowPoint;
  Vector2 logicalPoint;
  // Renderer pixels per logical point, the smaller of the two axis ratios.
  float scale;
};

TEST(Letterbox, WindowPointsMapBackToLogicalPoints) {
  // For the tall phone, 800/1280 = 0.625 is below 1600/720, so the picture is 450 pixels high with
  // bars of 575. Window point (200, 400) is pixel (400, 800), and (800 - 575) / 0.625 gives 360.
  const WindowCase cases[] = {
      {"same size", {1280, 720}, {1280, 720}, {640, 360}, {640, 360}, 1},
      {"half size", {640, 360}, {640, 360}, {320, 90}, {640, 180}, 0.5f},
      {"high-DPI, twice the pixels", {1280, 720}, {2560, 1440}, {100, 50}, {100, 50}, 2},
      {"wider: bars left and right", {1920, 720}, {1920, 720}, {320, 0}, {0, 0}, 1},
      {"taller: bars above and below", {1280, 1000}, {1280, 1000}, {1280, 860}, {1280, 720}, 1},
      {"tall high-DPI phone", {400, 800}, {800, 1600}, {200, 400}, {640, 360}, 0.625f},
      {"a point in the bar lies off the screen", {1920, 720}, {1920, 720}, {100, 360}, {-220, 360}, 1},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Letterbox box(LOGICAL, c.window, c.output);
    Vector2 mapped = box.WindowToLogical(c.windowPoint);
    EXPECT_NEAR(mapped.x, c.logicalPoint.x, 1e-3f);
    EXPECT_NEAR(mapped.y, c.logicalPoint.y, 1e-3f);
    EXPECT_FLOAT_EQ(box.Scale(), c.scale);
  }
}

TEST(Letterbox, TheScreenIsCentredAndKeepsItsShape) {
  // The spare width is halved: (2000 - 1280) / 2 = 360. The tall window scales by 0.5, leaving
  // (640 - 360) / 2 = 140 above.
  Letterbox wide(LOGICAL, {2000, 720});
  EXPECT_EQ(wide.Viewport(), (Engine::Rect{360, 0, 1280, 720}));
  Letterbox tall(LOGICAL, {640, 640});
  EXPECT_EQ(tall.Viewport(), (Engine::Rect{0, 140, 640, 360}));
}

TEST(Letterbox, DrawingAndPointingAgree) {
  // Where a logical point is drawn, a click there maps back to it, touch or mouse.
  Letterbox box(LOGICAL, {900, 700}, {1800, 1400});
  for (Vector2 logical : {Vector2{0, 0}, Vector2{1280, 720}, Vector2{333, 444}}) {
    Vector2 pixel = box.LogicalToPixels(logical);
    // The output has two pixels per window point, so mouse positions are halved; touch positions
    // are fractions of the whole output, bars included.
    Vector2 fromMouse = box.WindowToLogical({pixel.x / 2, pixel.y / 2});
    Vector2 fromTouch = box.NormalizedToLogical({pixel.x / 1800, pixel.y / 1400});
    EXPECT_NEAR(fromMouse.x, logical.x, 1e-2f);
    EXPECT_NEAR(fromMouse.y, logical.y, 1e-2f);
    EXPECT_NEAR(fromTouch.x, logical.x, 1e-2f);
    EXPECT_NEAR(fromTouch.y, logical.y, 1e-2f);
  }
}

}  // namespace
