/*
 * Plays local adverts over a plain test screen and checks what listeners hear, what is drawn and
 * where taps land. The usual path is to initialise the service, let a second run until the
 * placement is ready, then show it; the overlay lasts five seconds and ends as finished, skipped
 * or failed. Frames are run between an action and the check of what was heard, since notifications
 * arrive as the main loop runs. The service, the screen size and the language outlive a test's own
 * objects, so listeners are removed and changed sizes put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdvertOverlay.h"
#include "engine/ads/IAdvertisingListener.h"
#include "engine/core/Resources.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "localization/Localization.h"
#include "screens/HouseAdvert.h"
#include "screens/lobby/ScreenFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::ShowResult;

const char* const PLACEMENT = "rewardedVideo";

// Writes down every notification as one line.
struct RecordingListener : Engine::IAdvertisingListener {
  // Tests compare the whole list, so a notification that is doubled, missing or out of order fails
  // them.
  std::vector<std::string> heard;
  void OnAdvertReady(const std::string& placement) override { heard.push_back("ready " + placement); }
  void OnAdvertError(const std::string& message) override { heard.push_back("error " + message); }
  void OnAdvertStarted(const std::string& placement) override { heard.push_back("started " + placement); }
  void OnAdvertFinished(const std::string& placement, ShowResult result) override {
    // Indexed by the numeric value of ShowResult, so the names must stay in the order of its
    // values: 0 failed, 1 skipped, 2 finished.
    static const char* const NAMES[] = {"failed", "skipped", "finished"};
    heard.push_back("finished " + placement + " " + NAMES[static_cast<int>(result)]);
  }
};

// A screen that is one big button, to show that taps never reach it while an advert plays.
class AdvertServiceTest : public ScreenFixture {
 protected:
  AdvertServiceTest() {
    app.Open("AdvertTestScreen", [this](Engine::Scene& scene) {
      Engine::GameObject& object = scene.CreateObject("ScreenButton");
      // The middle of a 1280 by 720 screen. With the size below, the button covers all of it, so
      // any tap that gets past the advert is counted.
      object.transform().localPosition = {640, 360, 0};
      auto& image = object.AddComponent<Engine::UIImage>();
      image.size = {1280, 720};
      image.fillWithoutSprite = true;  // drawn, so that the advert is seen to cover it
      object.AddComponent<Engine::UIButton>().onClick = [this] { ++screenClicks; };
    });
    Engine::Advertisement::AddListener(listener);
  }
  // The body of a destructor runs before the members are destroyed, so the service lets go of the
  // listener while it still exists.
  ~AdvertServiceTest() override { Engine::Advertisement::RemoveListener(listener); }

  Engine::AdvertOverlay* Overlay() const { return app.app.CurrentScene()->FindObjectOfType<Engine::AdvertOverlay>(); }
  std::string Countdown() const {
    auto texts = app.app.LastDrawList().TextsFrom("AdvertCountdownText");
    return texts.empty() ? "" : texts.front()->text;
  }
  // Where in the last frame's drawing order the object's first quad came.
  std::size_t DrawnAt(const std::string& source) const {
    const auto& commands = app.app.LastDrawList().commands;
    for (std::size_t i = 0; i < commands.size(); ++i)
      if (auto* quad = std::get_if<Engine::QuadCommand>(&commands[i]); quad && quad->source == source) return i;
    // An object that was not drawn gets the number of commands, which is higher than any real
    // position.
    return commands.size();
  }
  // Leaves an advert playing and its first frame drawn. A failed ASSERT in here returns only from
  // this helper, so tests that use the overlay check for it themselves.
  void ShowWhenReady() {
    Engine::Advertisement::Initialize("brimvale-test", false);
    app.app.RunSeconds(1);
    ASSERT_TRUE(Engine::Advertisement::IsReady(PLACEMENT));
    // Drops the "ready" line, so a test's list begins with "started".
    listener.heard.clear();
    Engine::Advertisement::Show(PLACEMENT);
    app.app.RunFrames(1);
  }

  RecordingListener listener;
  int screenClicks = 0;
};

TEST_F(AdvertServiceTest, BecomesReadyShortlyAfterInitialisingAndSaysSoOnTheMainLoop) {
  Engine::Advertisement::Initialize("brimvale-test", false);
  EXPECT_FALSE(Engine::Advertisement::IsReady(PLACEMENT));
  app.app.RunSeconds(0.5);
  EXPECT_FALSE(Engine::Advertisement::IsReady(PLACEMENT));
  // Initialising must not notify anyone straight away, and nothing may be heard while the advert
  // is still loading.
  EXPECT_TRUE(listener.heard.empty());
  app.app.RunSeconds(0.5);
  EXPECT_TRUE(Engine::Advertisement::IsReady(PLACEMENT));
  EXPECT_FALSE(Engine::Advertisement::IsReady("banner"));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready rewardedVideo"}));
}

TEST_F(AdvertServiceTest, AnAdvertWatchedToTheEndCountsDownOverTheScreenAndReportsFinished) {
  ShowWhenReady();
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"started rewardedVideo"}));
  EXPECT_EQ(Countdown(), "0:05");
  EXPECT_FALSE(Engine::Advertisement::IsReady(PLACEMENT));

  // Drawn last, over everything of the screen, and it takes the taps.
  EXPECT_LT(DrawnAt("ScreenButton"), DrawnAt("AdvertPicture"));
  EXPECT_LT(DrawnAt("AdvertPicture"), DrawnAt("AdvertSkipButton"));
  // DrawnAt gives a high number for a picture that was not drawn, which would also pass the first
  // order check, so its presence is checked separately.
  ASSERT_FALSE(app.app.LastDrawList().QuadsFrom("AdvertPicture").empty());
  EXPECT_TRUE(app.app.LastDrawList().QuadsFrom("AdvertPicture").front()->sprite) << "the generated house advert";
  Tap(*app.app.CurrentScene()->FindObject("ScreenButton")->GetComponent<Engine::UIImage>());
  EXPECT_EQ(screenClicks, 0);

  app.app.RunSeconds(1.5);
  // Just under 3.5 seconds are left and 0:04 is shown: this countdown rounds up, while the lobby's
  // drops the fraction. The 3.5 seconds run next complete the five.
  EXPECT_EQ(Countdown(), "0:04");
  app.app.RunSeconds(3.5);
  EXPECT_EQ(Overlay(), nullptr);
  app.app.RunFrames(1);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo finished"}));

  // The next advert loads, and the screen beneath answers again.
  EXPECT_FALSE(Engine::Advertisement::IsReady(PLACEMENT));
  // Nobody initialises the service again here; the next advert loads by itself once the last one
  // has ended.
  app.app.RunSeconds(1);
  EXPECT_TRUE(Engine::Advertisement::IsReady(PLACEMENT));
  Tap(*app.app.CurrentScene()->FindObject("ScreenButton")->GetComponent<Engine::UIImage>());
  EXPECT_EQ(screenClicks, 1);
}

// On a phone with a notch and a home bar the picture still covers the whole screen, and what the
// player reads or taps keeps inside the safe area.
TEST_F(AdvertServiceTest, OnANotchedPhoneTheCountdownSkipAndProgressKeepInsideTheSafeArea) {
  // Set before the advert is shown, so the overlay is laid out for this shape from the start. The
  // destructor puts the size back even if an ASSERT ends the test early.
  struct NotchedPhone {
    NotchedPhone() { Engine::Screen::SetSize({720, 1600}, {83, 0, 60, 0}); }
    ~NotchedPhone() { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }
  } phone;
  ShowWhenReady();
  ASSERT_NE(Overlay(), nullptr);
  const Engine::Rect safe = Engine::Screen::SafeArea();
  for (const char* part : {"AdvertCountdown", "AdvertSkipButton", "AdvertProgressTrack"}) {
    Engine::Rect box = Overlay()->gameObject().FindChild(part)->GetComponent<Engine::UIImage>()->ScreenRect();
    EXPECT_TRUE(box.y >= safe.y && box.y + box.height <= safe.y + safe.height && box.x >= safe.x &&
                box.x + box.width <= safe.x + safe.width)
        << part << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height;
  }
  Engine::Rect picture =
      Overlay()->gameObject().FindChild("AdvertPicture")->GetComponent<Engine::UIImage>()->ScreenRect();
  // Starts at 0, 0 and fills the full size, so unlike the controls the picture ignores the safe
  // area.
  EXPECT_EQ(picture, (Engine::Rect{0, 0, 720, 1600}));
}

// Turning the phone while the advert plays swaps in the upright poster at the new screen's size and
// keeps the time already watched.
TEST_F(AdvertServiceTest, TurningThePhoneMidAdvertRedrawsItForTheNewShapeAndPlaysOn) {
  struct Upright {
    ~Upright() { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }
  } restore;
  ShowWhenReady();
  // 2.2 seconds leave just under 2.8, shown as 0:03. The two frames after the turn do not change
  // that, while an advert that started over would show 0:05.
  app.app.RunSeconds(2.2);
  ASSERT_EQ(Countdown(), "0:03");
  Engine::Screen::SetSize({720, 1600});
  app.app.RunFrames(2);

  const auto pictures = app.app.LastDrawList().QuadsFrom("AdvertPicture");
  ASSERT_EQ(pictures.size(), 1u) << "one poster, the landscape one gone";
  ASSERT_TRUE(pictures.front()->sprite);
  EXPECT_EQ(pictures.front()->sprite->name, "AdvertUpright");
  Engine::Rect picture =
      Overlay()->gameObject().FindChild("AdvertPicture")->GetComponent<Engine::UIImage>()->ScreenRect();
  EXPECT_EQ(picture, (Engine::Rect{0, 0, 720, 1600}));
  Engine::Rect skip =
      Overlay()->gameObject().FindChild("AdvertSkipButton")->GetComponent<Engine::UIImage>()->ScreenRect();
  EXPECT_LE(skip.x + skip.width, 720.f);
  EXPECT_EQ(Countdown(), "0:03");
  // Exactly one countdown text, so the one laid out for the old shape must be gone.
  EXPECT_EQ(app.app.LastDrawList().TextsFrom("AdvertCountdownText").size(), 1u);

  // Together with the 2.2 seconds before the turn this passes five, so the advert ends only if the
  // time already watched was kept.
  app.app.RunSeconds(3);
  EXPECT_EQ(Overlay(), nullptr);
  app.app.RunFrames(1);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo finished"}));
}

TEST_F(AdvertServiceTest, TheSkipButtonEndsTheAdvertAsSkipped) {
  ShowWhenReady();
  app.app.RunSeconds(2);
  Tap(*Overlay()->gameObject().FindChild("AdvertSkipButton")->GetComponent<Engine::UIImage>());
  app.app.RunFrames(2);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo skipped"}));
  // The screen's button lies under the skip button too, so this shows that the tap did not go
  // through to it.
  EXPECT_EQ(screenClicks, 0);
}

TEST_F(AdvertServiceTest, ShowingAPlacementThatIsNotReadyFails) {
  Engine::Advertisement::Initialize("brimvale-test", false);
  // Shown at once, with no time to load. The listener hears the error first and then a failed
  // finish, so code that waits for the finish is not left hanging.
  Engine::Advertisement::Show(PLACEMENT);
  app.app.RunFrames(2);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"error The placement 'rewardedVideo' has no advert ready.",
                                                      "finished rewardedVideo failed"}));
}

TEST_F(AdvertServiceTest, WithoutAGameIdentifierItPlaysTheHouseAdvertsUnderItsOwn) {
  Engine::Advertisement::Initialize("", false);
  app.app.RunSeconds(1);
  EXPECT_TRUE(Engine::Advertisement::IsReady(PLACEMENT));
  // The cast to a reference throws if the service in use is of another type, so the test cannot
  // pass on the wrong one.
  EXPECT_EQ(dynamic_cast<Engine::LocalAdvertService&>(Engine::Advertisement::Service()).GameId(),
            Engine::LocalAdvertService::DEFAULT_GAME_ID);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready rewardedVideo"}));

  // A separate object that is never put into use, so the shared service keeps its own identifier.
  auto configured = std::make_shared<Engine::LocalAdvertService>();
  configured->Initialize("5712", false);
  EXPECT_EQ(configured->GameId(), "5712") << "a given identifier wins";
}

TEST_F(AdvertServiceTest, LeavingTheScreenWhileTheAdvertPlaysIsAFailedShowing) {
  ShowWhenReady();
  app.Open("AnotherScreen", [](Engine::Scene&) {});
  Engine::Advertisement::Initialize("brimvale-test", false);  // as the next screen's listener would
  app.app.RunSeconds(1);
  // Leaving gives one failed finish and no second one later, and only then does the new advert
  // report that it is ready.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo failed",
                                                      "ready rewardedVideo"}));
  EXPECT_TRUE(Engine::Advertisement::IsReady(PLACEMENT));
}

TEST_F(AdvertServiceTest, TestModeMarksTheAdvert) {
  // Does the steps of ShowWhenReady() by hand, because that helper initialises with test mode off.
  Engine::Advertisement::Initialize("brimvale-test", true);
  app.app.RunSeconds(1);
  Engine::Advertisement::Show(PLACEMENT);
  app.app.RunFrames(1);
  auto badge = app.app.LastDrawList().TextsFrom("AdvertTestBadgeText");
  ASSERT_EQ(badge.size(), 1u);
  EXPECT_EQ(badge.front()->text, "TEST");
}

// The house advert's words are text over the picture, read when it shows, so a
// language chosen after the service was made still reaches them.
TEST_F(AdvertServiceTest, TheHouseAdvertWritesItsWordsInTheLanguageOfTheMomentOverTheirShadows) {
  Engine::Advertisement::Use(std::make_shared<Engine::LocalAdvertService>(HouseAdvert::Options()));
  Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(Quellory::Localization::Language::Spanish);
  ShowWhenReady();
  // The language is shared, so it is set back at once. No frame runs after this, so the drawing
  // read below is still the Spanish one.
  Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(Quellory::Localization::Language::English);

  const Engine::DrawList& drawn = app.app.LastDrawList();
  // Gives an empty text unless exactly one was drawn from the source, so a missing or doubled text
  // fails the comparison with the expected words.
  auto textOf = [&drawn](const std::string& source) {
    auto texts = drawn.TextsFrom(source);
    return texts.size() == 1 ? texts.front()->text : "";
  };
  EXPECT_EQ(textOf("AdvertSlogan"), "¡Mira cualquier carta!");
  EXPECT_EQ(textOf("AdvertBurstFirstLine"), "¡FICHAS");
  EXPECT_EQ(textOf("AdvertBurstSecondLine"), "GRATIS!");
  EXPECT_EQ(textOf("AdvertTagline"), textOf("AdvertTaglineShadow"));
  auto order = [&drawn](const std::string& source) {
    for (std::size_t i = 0; i < drawn.commands.size(); ++i)
      if (auto* text = std::get_if<Engine::TextCommand>(&drawn.commands[i]); text && text->source == source) return i;
    return drawn.commands.size();
  };
  // What is drawn first lies underneath, so the shadow has to come before its text. A shadow that
  // was not drawn gets the number of commands and fails here.
  EXPECT_LT(order("AdvertTaglineShadow"), order("AdvertTagline"));
  // Shows that the tagline was drawn at all; without it, the comparison with its shadow above
  // could pass on two empty texts.
  EXPECT_LT(order("AdvertTagline"), drawn.commands.size());
}

}  // namespace
}  // namespace Brimvale::Testing
