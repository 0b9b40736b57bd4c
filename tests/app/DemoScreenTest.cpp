#include <gtest/gtest.h>

#include "layouts/DemoScreen.h"
#include "layouts/Screens.h"
#include "support/HeadlessApp.h"
#include "support/Taps.h"

namespace {

using namespace Engine;

float ShuttleX(const Application& app) {
  auto quads = app.LastDrawList().QuadsFrom("Shuttle");
  return quads.empty() ? -1 : quads.front()->corners[0].x;
}

std::string PressedLabel(const Application& app) {
  auto texts = app.LastDrawList().TextsFrom("PressedLabel");
  return texts.empty() ? "" : texts.front()->text;
}

TEST(DemoScreen, TheChipSweepsUnderItsRoutineAndThenTheScreenRests) {
  Brimvale::RegisterScreens();
  TestSupport::HeadlessApp h;
  h.app.OpenScreen(Brimvale::DemoScreen::NAME);
  h.app.RunFrames(1);
  float start = ShuttleX(h.app);
  h.app.RunSeconds(1.25);
  float across = ShuttleX(h.app);
  EXPECT_GT(across - start, 500);  // most of the way over the table
  h.app.RunSeconds(1.5);
  EXPECT_LT(ShuttleX(h.app), across - 400);  // and back

  h.app.RunSeconds(4);
  long long drawn = h.app.FramesDrawn();
  h.app.RunSeconds(2);
  EXPECT_EQ(h.app.FramesDrawn(), drawn);  // nothing moves, nothing is drawn again
}

TEST(DemoScreen, TheButtonCountsItsPresses) {
  Brimvale::RegisterScreens();
  TestSupport::HeadlessApp h;
  h.app.OpenScreen(Brimvale::DemoScreen::NAME);
  h.app.RunFrames(1);
  EXPECT_EQ(PressedLabel(h.app), Brimvale::DemoScreen::NOT_PRESSED_TEXT);
  Vector2 button = h.app.LastDrawList().QuadsFrom("PressButton").front()->corners[0] + Vector2{20, 20};
  TestSupport::TapAt(h.app, button);
  EXPECT_EQ(PressedLabel(h.app), "Pressed 1 time");
  TestSupport::TapAt(h.app, button);
  EXPECT_EQ(PressedLabel(h.app), "Pressed 2 times");
  TestSupport::TapAt(h.app, {20, 20});  // off the button
  EXPECT_EQ(PressedLabel(h.app), "Pressed 2 times");
}

}  // namespace
