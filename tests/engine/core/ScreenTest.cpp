// The logical screen of a window and its safe area, and objects arranged in it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/UIImage.h"
#include "support/HeadlessApp.h"

using namespace Engine;

namespace {

struct FitCase {
  std::string name;
  Vector2 window;
  Screen::Insets windowInsets;
};

class SafeAreaFit : public testing::TestWithParam<FitCase> {
 protected:
  // The screen size is static state, so it is put back after each case whatever the assertions
  // did.
  ~SafeAreaFit() override { Screen::SetSize(Screen::DEFAULT_SIZE); }
};

// Phones in CSS pixels, with the notch, the rounded corners and the home bar they hide.
const FitCase FITS[] = {
    {"UprightNotchAndHomeBar", {412, 915}, {47, 0, 34, 0}},
    {"SidewaysNotchesAndHomeBar", {915, 412}, {0, 47, 21, 47}},
    {"SidewaysSafeAreaWiderThanTheWidest", {915, 412}, {0, 0, 60, 0}},
    {"UprightSafeAreaSquarerThanTheSquarest", {412, 915}, {300, 0, 100, 0}},
};

// The layouts get the screen they are made for inside the insets, and the whole window is screen:
// no bars, and the insets take the window's part of it.
TEST_P(SafeAreaFit, TheSafeAreaIsAWholeScreenForTheLayoutsAndTheInsetsReachTheWindowsEdges) {
  const FitCase& c = GetParam();
  Screen::FitWindow(c.window, c.windowInsets);
  Vector2 size = Screen::Size();
  Rect safe = Screen::SafeArea();
  Screen::Insets in = Screen::SafeInsets();

  // Sorting the sides lets one set of limits serve upright and sideways windows; the orientation
  // is checked separately below.
  float longSide = std::max(safe.width, safe.height), shortSide = std::min(safe.width, safe.height);
  EXPECT_GE(longSide, Screen::LONG_SIDE - 2);
  EXPECT_GE(shortSide, Screen::SHORT_SIDE - 2);
  // The limits hold even where the raw insets leave an extreme shape. A 412x915 window less 300
  // and 100 pixels leaves 412x515, or 1.25 to 1, and 915x412 less 60 leaves 915x352, about 2.6 to
  // 1.
  EXPECT_LE(longSide / shortSide, Screen::WIDEST_ASPECT + 0.01f);
  EXPECT_GE(longSide / shortSide, Screen::NARROWEST_ASPECT - 0.01f);
  EXPECT_EQ(safe.height > safe.width, c.window.y > c.window.x) << "the safe area turns with the window";

  float pointsPerPixel = size.x / c.window.x;
  EXPECT_NEAR(size.y / c.window.y, pointsPerPixel, 0.002f) << "the screen has the window's shape";
  // The screen's insets may be larger than the window's, since they also absorb what is cut off to
  // keep the aspect in range, but not smaller. The half point allows for rounding.
  EXPECT_GE(in.top + 0.5f, c.windowInsets.top * pointsPerPixel);
  EXPECT_GE(in.right + 0.5f, c.windowInsets.right * pointsPerPixel);
  EXPECT_GE(in.bottom + 0.5f, c.windowInsets.bottom * pointsPerPixel);
  EXPECT_GE(in.left + 0.5f, c.windowInsets.left * pointsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(Screen, SafeAreaFit, testing::ValuesIn(FITS),
                         [](const testing::TestParamInfo<FitCase>& fit) { return fit.param.name; });

TEST(Screen, AWindowWithoutInsetsIsAllSafeAsBefore) {
  for (Vector2 window : {Vector2{412, 915}, Vector2{915, 412}, Vector2{1280, 720}, Vector2{3000, 1000}}) {
    Screen::FitWindow(window);
    Vector2 size = Screen::SizeFor(window);
    EXPECT_EQ(Screen::Size(), size);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, size.x, size.y}));
  }
  Screen::SetSize(Screen::DEFAULT_SIZE);
}

// A corner button and a background on an upright screen, before and after the insets arrive.
struct ArrangedScreen {
  TestSupport::HeadlessApp h;
  UIImage* button = nullptr;
  UIImage* background = nullptr;

  ArrangedScreen() {
    // The size is set before the scene opens, so the objects are arranged for an upright screen
    // from the start.
    Screen::SetSize({720, 1600});
    h.Open("Arranged", [this](Scene& scene) {
      background = &Add(scene, "Background", {{0.5f, 0.5f}, {0, 0}}, true);
      button = &Add(scene, "Back", {{0, 0}, {50, 45}}, false);
    });
    h.app.RunFrames(1);
  }
  ~ArrangedScreen() { Screen::SetSize(Screen::DEFAULT_SIZE); }

  static UIImage& Add(Scene& scene, const char* name, Anchored place, bool fillsScreen) {
    GameObject& object = scene.CreateObject(name);
    auto& image = object.AddComponent<UIImage>();
    image.size = {78, 78};
    auto& arrangement = object.AddComponent<Arrangement>();
    // Both orientations share one place, so a later change of position comes from the insets or
    // the wide place and not from turning the screen.
    arrangement.landscape = arrangement.portrait = place;
    arrangement.fillsScreen = fillsScreen;
    return image;
  }
};

// Touching edges count as inside.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

TEST(Screen, InsetsArrivingKeepAControlInsideTheSafeAreaAndTheBackgroundToTheEdges) {
  ArrangedScreen s;
  Screen::Insets notch{83, 0, 60, 0};
  // Centred 45 points down with a height of 78, the button starts at y = 6, well above the notch's
  // lower edge at 83.
  ASSERT_FALSE(Inside(s.button->ScreenRect(), {0, notch.top, 720, 1600 - notch.top - notch.bottom}))
      << "without insets the corner button sits where the notch would be";

  // Only the insets change, not the size: the open screen is arranged again all the same.
  Screen::SetSize({720, 1600}, notch);
  s.h.app.RunFrames(1);
  Rect safe = Screen::SafeArea();
  EXPECT_TRUE(Inside(s.button->ScreenRect(), safe));
  EXPECT_FLOAT_EQ(s.button->ScreenRect().x, 50 - 39);
  // The anchor corner moves down with the safe area: 83 + 45 - 39 puts the button's top at 89. The
  // left inset is zero, so x stays at 11.
  EXPECT_FLOAT_EQ(s.button->ScreenRect().y, notch.top + 45 - 39);
  EXPECT_EQ(s.background->ScreenRect(), (Rect{0, 0, 720, 1600})) << "the background still covers the notch";
}

TEST(Screen, AWidePlaceTakesOverLyingDownOnlyFromTheWideWidth) {
  ArrangedScreen s;
  auto& arrangement = *s.button->gameObject().GetComponent<Arrangement>();
  // Anchored to the bottom left corner. On a screen 720 high the centre is at (300, 620), and a
  // size of 600x196 then gives the rectangle 0, 522, 600, 196 expected below.
  arrangement.wide = Anchored{{0, 1}, {300, -100}};
  arrangement.wideSize = Vector2{600, 196};
  struct Case {
    Vector2 screen;
    Rect expected;
  };
  const Case cases[] = {{{720, 1600}, {11, 6, 78, 78}},
                        {{1280, 720}, {11, 6, 78, 78}},
                        {{Arrangement::WIDE_FROM - 1, 720}, {11, 6, 78, 78}},
                        {{Arrangement::WIDE_FROM, 720}, {0, 522, 600, 196}},
                        {{1680, 720}, {0, 522, 600, 196}}};
  for (const Case& c : cases) {
    Screen::SetSize(c.screen);
    // The new size reaches the objects when a frame runs, so the rectangle is read after one.
    s.h.app.RunFrames(1);
    EXPECT_EQ(s.button->ScreenRect(), c.expected) << c.screen.x << "x" << c.screen.y;
  }
}

}  // namespace
