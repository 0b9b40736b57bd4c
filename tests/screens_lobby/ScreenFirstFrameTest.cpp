#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ads/AdvertOverlay.h"
#include "engine/ui/UIButton.h"
#include "layouts/Screens.h"
#include "screens_lobby/ScreenFixture.h"
#include "table/Seat.h"

namespace Brimvale::Testing {
namespace {

// A player on a slow device taps before a screen has drawn once: the tap lands in
// the screen's first frame, on a control that is there or on where one will be.
class ScreenFirstFrameTest : public ScreenFixture {
 protected:
  static constexpr std::int64_t TIMERS_STARTED = START - 10 * SECOND;

  ScreenFirstFrameTest() {
    RegisterScreens();
    SetWallClock(START, true);
    settings().SetLastTimeWatchedAd(TIMERS_STARTED);
    settings().SetLastTimeGotFreeChips(TIMERS_STARTED);
  }

  // The centre of every button and toggle of the screen, shown or hidden.
  std::vector<Engine::Vector2> ControlsOf(const std::string& screen) {
    app.app.OpenScreen(screen);
    std::vector<Engine::Vector2> points;
    for (Engine::UIElement* element : app.app.CurrentScene()->FindObjectsOfType<Engine::UIElement>()) {
      const Engine::GameObject& object = element->gameObject();
      if (object.GetComponent<Engine::UIButton>() || object.GetComponent<Engine::UIToggle>())
        points.push_back(element->ScreenRect().Center());
    }
    return points;
  }
};

TEST_F(ScreenFirstFrameTest, ATapOnAnyControlInAScreensFirstFrameGrantsNothingWhileTheTimersRun) {
  for (const char* screen : {"Lobby", "HoldemPoker", "Help", "Settings", "Store"}) {
    const std::vector<Engine::Vector2> controls = ControlsOf(screen);
    EXPECT_FALSE(controls.empty()) << screen;
    for (Engine::Vector2 point : controls) {
      SCOPED_TRACE(std::string(screen) + " tapped at " + std::to_string(point.x) + ", " + std::to_string(point.y));
      app.app.OpenScreen(screen);
      const Engine::Money wallet = settings().CurrentWallet();
      Engine::Input::InjectTap(point);
      app.app.RunSeconds(1);  // long enough for an advert to load and start
      EXPECT_LE(settings().CurrentWallet(), wallet);
      EXPECT_EQ(settings().LastTimeWatchedAd(), TIMERS_STARTED);
      EXPECT_EQ(settings().LastTimeGotFreeChips(), TIMERS_STARTED);
      EXPECT_EQ(app.app.CurrentScene()->FindObjectOfType<Engine::AdvertOverlay>(), nullptr);
    }
  }
}

TEST_F(ScreenFirstFrameTest, ASeatNobodySitsInShowsNoPortraitAtTheTableOrInTheTutorial) {
  for (const char* screen : {"HoldemPoker", "Help"}) {
    SCOPED_TRACE(screen);
    app.app.OpenScreen(screen);
    std::size_t portraitsShown = 0, emptyQuads = 0;
    // The players sit down one after another over the first seconds.
    for (int frame = 0; frame < 240; ++frame) {
      app.app.RunFrames(1);
      const std::vector<const Engine::QuadCommand*> portraits = app.app.LastDrawList().QuadsFrom(Seat::AVATAR);
      emptyQuads += static_cast<std::size_t>(
          std::count_if(portraits.begin(), portraits.end(), [](auto* portrait) { return !portrait->sprite; }));
      portraitsShown = std::max(portraitsShown, portraits.size());
    }
    EXPECT_EQ(emptyQuads, 0u);
    EXPECT_GE(portraitsShown, 2u);
  }
}

}  // namespace
}  // namespace Brimvale::Testing
