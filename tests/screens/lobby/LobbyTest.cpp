/*
 * Checks the lobby by opening the real screen, tapping it and letting simulated time pass. Much of
 * it follows the chips button through its states: the offer of an advert, loading, the advert
 * playing, and the countdown of an hour after one was watched to the end. The time of the last
 * advert is kept in the settings and compared with a wall clock that the tests set, so both are
 * put in place before the lobby opens. The remaining tests cover missing labels, captions, the
 * ways to other screens, and where texts are drawn. Several tests let one second pass before
 * tapping, since an advert needs time to load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/AdvertOverlay.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "layouts/LobbyScreen.h"
#include "localization/LocalizedStrings.h"
#include "presentation/ButtonWithCaption.h"
#include "screens/LobbyManager.h"
#include "screens/lobby/ScreenFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::UIText;

// Lobby() and the helpers built on it search the current scene at each call, so they follow the
// lobby when a test opens it again. A LobbyManager reference kept from an earlier OpenLobby()
// belongs to the earlier screen.
class LobbyTest : public ScreenFixture {
 protected:
  // The screen size is static and outlives the test. Without this reset, the sizes set by the test
  // of the stretching picture would carry over into the tests run after it.
  ~LobbyTest() override { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }
  LobbyManager& OpenLobby() {
    app.Open(LobbyScreen::NAME, LobbyScreen::Build);
    app.app.RunFrames(1);
    return Lobby();
  }
  LobbyManager& Lobby() const { return *app.app.CurrentScene()->FindObjectOfType<LobbyManager>(); }
  std::string ChipsButtonText() const { return Lobby().getChipsButtonText->text; }
  bool ChipsButtonEnabled() const { return Lobby().getChipsButton->interactable; }
  Engine::AdvertOverlay* Advert() const { return app.app.CurrentScene()->FindObjectOfType<Engine::AdvertOverlay>(); }
  // The last advert watched to the end was this long before the wall clock's instant.
  void WatchedAdvertAgo(std::int64_t ticks) { settings().SetLastTimeWatchedAd(START - ticks); }
};

// The labels are listed in the order in which the lobby checks them. With missing = 4, the wallet
// and get chips texts are both gone, and the message must be the one about the wallet.
TEST_F(LobbyTest, EachMissingLabelStopsTheScreenWithItsOwnMessageInOrder) {
  const std::vector<std::pair<UIText * LobbyManager::*, std::string>> labels = {
      {&LobbyManager::playText, "The play text cannot be null."},
      {&LobbyManager::settingsText, "The settings text cannot be null."},
      {&LobbyManager::helpText, "The help text cannot be null."},
      {&LobbyManager::storeText, "The store text cannot be null."},
      {&LobbyManager::walletText, "The wallet text cannot be null."},
      {&LobbyManager::getChipsText, "The get chips text cannot be null."},
  };
  for (std::size_t missing = 0; missing < labels.size(); ++missing) {
    SCOPED_TRACE(labels[missing].second);
    // This label and every one checked after it are missing: only this one may be reported.
    auto build = [&](Engine::Scene& scene) {
      LobbyScreen::Build(scene);
      auto* lobby = scene.FindObjectOfType<LobbyManager>();
      for (std::size_t i = missing; i < labels.size(); ++i) lobby->*labels[i].first = nullptr;
    };
    try {
      app.Open("LobbyWithoutLabels", build);
      ADD_FAILURE() << "the lobby opened";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), labels[missing].second);
    }
  }
}

TEST_F(LobbyTest, ShowsTheCaptionsAndTheWalletAndOffersTheAdvertAtOnceWhenNoneWasEverWatched) {
  settings().SetCurrentWallet(1234567);
  LobbyManager& lobby = OpenLobby();
  EXPECT_EQ(lobby.playText->text, "Play");
  EXPECT_EQ(lobby.settingsText->text, "Settings");
  EXPECT_EQ(lobby.helpText->text, "Help");
  EXPECT_EQ(lobby.storeText->text, "Store");
  EXPECT_EQ(lobby.getChipsText->text, "Get Chips");
  // The wallet is read from what was drawn in the last frame, not from the label, so this also
  // proves that the amount appears exactly once. OpenLobby() has already run the frame this needs.
  ASSERT_EQ(app.app.LastDrawList().TextsFrom("WalletText").size(), 1u);
  EXPECT_EQ(app.app.LastDrawList().TextsFrom("WalletText").front()->text, "$1,234,567");
  EXPECT_EQ(ChipsButtonText(), LocalizedStrings::WATCH_AD());
  EXPECT_TRUE(ChipsButtonEnabled());
  EXPECT_TRUE(lobby.CanWatchAdd());
}

// The clock stands still at START here, so the cases can sit exactly on the limits. Fractions of a
// second are dropped: 59.9 seconds left reads 00:59. At exactly an hour the button still counts,
// and one tick more brings the offer.
TEST_F(LobbyTest, TheCountdownReadsMinutesAndSecondsLeftOfTheHourAndTheOfferReturnsOnlyAfterIt) {
  const struct {
    const char* what;
    std::int64_t watchedAgo;
    const char* shown;  // empty: the offer
  } cases[] = {
      {"a moment ago", SECOND / 100, "Video in 59:59"},
      {"59.9 seconds left", 3600 * SECOND - 599 * SECOND / 10, "Video in 00:59"},
      {"exactly an hour ago", 3600 * SECOND, "Video in 00:00"},
      {"an hour and a tick ago", 3600 * SECOND + 1, ""},
      {"a day ago", 24 * 3600 * SECOND, ""},
      {"fifteen minutes ahead: the clock was set back", -15 * 60 * SECOND, "Video in 75:00"},
      {"more than an hour ahead: counts as now", -3601 * SECOND, "Video in 60:00"},
      {"a thousand years ahead: a damaged time", -31'536'000'000 * SECOND, "Video in 60:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WatchedAdvertAgo(c.watchedAgo);
    OpenLobby();
    if (*c.shown) {
      EXPECT_EQ(ChipsButtonText(), c.shown);
      EXPECT_FALSE(ChipsButtonEnabled());
      EXPECT_EQ(Lobby().getChipsText->style.color, ButtonWithCaption::DISABLED_TEXT_COLOR);
    } else {
      EXPECT_EQ(ChipsButtonText(), "Watch Video");
      EXPECT_TRUE(ChipsButtonEnabled());
      EXPECT_EQ(Lobby().getChipsText->style.color, Engine::Color::White());
    }
  }
}

TEST_F(LobbyTest, AStoredTimeNoClockCouldGiveCountsAsLongAgo) {
  for (const char* stored : {"-9223372036854775808", "9223372036854775807", "-1"}) {
    SCOPED_TRACE(stored);
    // The text is written straight into the preferences, past the setter that takes a number. The
    // two extremes are the limits of a signed 64-bit integer, where plainly subtracting the stored
    // time from the present could overflow.
    Engine::Preferences::Current().SetString("LastTimeWatchedAd", stored);
    OpenLobby();
    EXPECT_EQ(ChipsButtonText(), "Watch Video");
    EXPECT_TRUE(ChipsButtonEnabled());
  }
}

// The handler is called directly, since the button is disabled during the countdown. The lobby
// must therefore check for itself whether an advert may start.
TEST_F(LobbyTest, ATapThatReachesTheHandlerWhileTheHourRunsOrAnAdvertPlaysAsksForNothing) {
  SetWallClock(START, true);
  WatchedAdvertAgo(10 * SECOND);
  LobbyManager& lobby = OpenLobby();
  app.app.RunSeconds(1);
  lobby.OnWatchClicked();
  app.app.RunFrames(2);
  EXPECT_EQ(Advert(), nullptr);
  // Ten seconds had gone at the start, leaving 3590. One second and a few frames later a little
  // under 3589 are left, which reads 59:48.
  EXPECT_EQ(ChipsButtonText(), "Video in 59:48");

  WatchedAdvertAgo(2 * 3600 * SECOND);
  LobbyManager& another = OpenLobby();
  app.app.RunSeconds(1);
  another.OnWatchClicked();
  // The second call comes while the first advert is up. Two rewards would bring the wallet to
  // 5,500,000 instead of 5,250,000.
  another.OnWatchClicked();
  app.app.RunSeconds(5.2);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5250000)) << "one advert, one reward";
}

TEST_F(LobbyTest, TheOfferComesBackOnceTheHourIsOver) {
  // One second of the hour is left, and the frame run by OpenLobby() already takes it below a full
  // second, hence 00:00. After 0.95 seconds more a sliver remains and the button stays disabled;
  // the next 0.1 seconds carry it past the hour.
  WatchedAdvertAgo(3599 * SECOND);
  SetWallClock(START, true);
  OpenLobby();
  EXPECT_EQ(ChipsButtonText(), "Video in 00:00");
  app.app.RunSeconds(0.95);
  EXPECT_EQ(ChipsButtonText(), "Video in 00:00");
  EXPECT_FALSE(ChipsButtonEnabled());
  app.app.RunSeconds(0.1);
  EXPECT_EQ(ChipsButtonText(), "Watch Video");
  EXPECT_TRUE(ChipsButtonEnabled());
}

TEST_F(LobbyTest, AnAdvertWatchedToTheEndPaysTheRewardAndStartsTheHour) {
  SetWallClock(START, true);
  LobbyManager& lobby = OpenLobby();
  app.app.RunSeconds(1);  // the advert loads
  Tap(*lobby.getChipsButton);
  EXPECT_EQ(ChipsButtonText(), "Loading…");
  EXPECT_FALSE(ChipsButtonEnabled());
  ASSERT_NE(Advert(), nullptr);

  // The advert lasts about five seconds, so 4.9 is just before its end and the 0.2 that follow go
  // just past it.
  app.app.RunSeconds(4.9);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5000000)) << "nothing before the end";
  app.app.RunSeconds(0.2);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5250000));
  EXPECT_EQ(lobby.walletText->text, "$5,250,000");
  const std::int64_t watchedAt = settings().LastTimeWatchedAd();
  // The hour counts from the end of the advert, about six seconds after START: one to load and
  // five to play. A time taken at the tap would be near one second and fail the lower bound.
  EXPECT_GT(watchedAt, START + 5 * SECOND);
  EXPECT_LT(watchedAt, START + 7 * SECOND);
  EXPECT_EQ(ChipsButtonText(), "Video in 59:59");
  EXPECT_FALSE(ChipsButtonEnabled());

  // The hour survives leaving the lobby and coming back.
  OpenLobby();
  EXPECT_EQ(ChipsButtonText(), "Video in 59:59");
}

TEST_F(LobbyTest, AnAdvertWhoseRewardCannotBeSavedPaysNothingAndTheOfferStays) {
  auto failing = std::make_unique<Engine::MemoryPreferences>(Engine::SavingState::Failing);
  // The reference is taken before ownership moves to Preferences. Moving the unique_ptr leaves the
  // object where it is, so the store can still be reached below for as long as Preferences holds
  // it.
  Engine::MemoryPreferences& store = *failing;
  Engine::Preferences::Use(std::move(failing));
  LobbyManager& lobby = OpenLobby();
  app.app.RunSeconds(1);
  Tap(*lobby.getChipsButton);
  app.app.RunSeconds(5.1);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5000000));
  // Neither half of the reward is kept: the wallet is unchanged and no time is stored. A stored
  // time without the chips would cost the player an hour for nothing.
  EXPECT_FALSE(store.HasKey("LastTimeWatchedAd"));
  EXPECT_EQ(lobby.walletText->text, "$5,000,000");

  store.SetSaving(Engine::SavingState::Saved);  // the storage is back: the next advert pays
  app.app.RunSeconds(1);
  Tap(*lobby.getChipsButton);
  app.app.RunSeconds(5.1);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5250000));
}

TEST_F(LobbyTest, ASkippedAdvertPaysNothingAndTheButtonOffersTheNextOneOnceItIsReady) {
  SetWallClock(START, true);
  LobbyManager& lobby = OpenLobby();
  app.app.RunSeconds(1);
  Tap(*lobby.getChipsButton);
  // Two seconds in, the advert is still playing, so this tap ends it early.
  app.app.RunSeconds(2);
  Tap(*Advert()->gameObject().FindChild("AdvertSkipButton")->GetComponent<Engine::UIImage>());
  app.app.RunSeconds(0.3);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5000000));
  EXPECT_EQ(settings().LastTimeWatchedAd(), 0);
  // The next advert is still loading 0.3 seconds after the skip and is ready after 0.9. No
  // countdown appears, because a skipped advert leaves the stored time at 0.
  EXPECT_EQ(ChipsButtonText(), "Loading…");
  EXPECT_FALSE(ChipsButtonEnabled());

  app.app.RunSeconds(0.6);
  EXPECT_EQ(ChipsButtonText(), "Watch Video");
  EXPECT_TRUE(ChipsButtonEnabled());
  Tap(*lobby.getChipsButton);
  EXPECT_NE(Advert(), nullptr);
}

TEST_F(LobbyTest, AClickBeforeTheAdvertIsReadyWaitsUntilItIsThenOffersIt) {
  LobbyManager& lobby = OpenLobby();
  // No time is given for loading before this tap. The button was already offering the video, so
  // the tap can only start a wait.
  Tap(*lobby.getChipsButton);
  EXPECT_EQ(ChipsButtonText(), "Loading…");
  app.app.RunSeconds(1);
  EXPECT_EQ(Advert(), nullptr) << "the advert is offered, not forced on the player";
  EXPECT_EQ(ChipsButtonText(), "Watch Video");
  EXPECT_TRUE(ChipsButtonEnabled());
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5000000));
}

TEST_F(LobbyTest, WithNoAdvertisingGameIdentifierTheHouseAdvertStillPlaysAndPays) {
  Quellory::Configuration::AdvertisingConfiguration::SetGameId("");
  LobbyManager& lobby = OpenLobby();
  app.app.RunSeconds(1);
  Tap(*lobby.getChipsButton);
  ASSERT_NE(Advert(), nullptr);
  app.app.RunSeconds(5.2);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5250000));
}

TEST_F(LobbyTest, TheFourButtonsLeadToTheirScreens) {
  // Empty scenes are registered under the four names, so each button has somewhere to go and the
  // test does not depend on how those screens are built.
  for (const char* name : {"HoldemPoker", "Settings", "Help", "Store"})
    Engine::ScreenRegistry::Register(name, [](Engine::Scene&) {});
  const struct {
    UIText* LobbyManager::*caption;
    const char* screen;
  } buttons[] = {{&LobbyManager::playText, "HoldemPoker"},
                 {&LobbyManager::settingsText, "Settings"},
                 {&LobbyManager::helpText, "Help"},
                 {&LobbyManager::storeText, "Store"}};
  for (const auto& b : buttons) {
    // The tap in the round before has left the lobby, so each round opens it again and takes a new
    // reference.
    LobbyManager& lobby = OpenLobby();
    // The caption is a child of its button, so the tap goes to the image on the caption's parent.
    Tap(*(lobby.*b.caption)->gameObject().Parent()->GetComponent<Engine::UIImage>());
    EXPECT_EQ(app.app.CurrentScene()->Name(), b.screen);
  }
}

// The kind of game under the backdrop's name is text, not part of the picture, so it follows the language.
TEST_F(LobbyTest, TheSubtitleUnderTheGamesNameIsInThePlayersLanguage) {
  const std::pair<Quellory::Localization::Language, std::string> subtitles[] = {
      {Quellory::Localization::Language::English, "NO-LIMIT TEXAS HOLD'EM"},
      {Quellory::Localization::Language::Spanish, "TEXAS HOLD'EM SIN L\u00cdMITE"}};
  for (const auto& [language, subtitle] : subtitles) {
    Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(language);
    OpenLobby();
    auto drawn = app.app.LastDrawList().TextsFrom("Subtitle");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front()->text, subtitle);
  }
}

// The backdrop stretches over the screen, its painted name with it: whatever the window's shape,
// the subtitle keeps the same place on the picture as on the shape the picture was painted for.
TEST_F(LobbyTest, TheSubtitleStaysUnderThePaintedNameAsThePictureStretches) {
  // Gives the middle of the drawn subtitle as a fraction of the screen's height, which can be
  // compared between sizes where pixels cannot. The frame has to run after the resize, or the draw
  // list would still hold the old layout.
  auto subtitleAt = [this](Engine::Vector2 screen) {
    Engine::Screen::SetSize(screen);
    app.app.RunFrames(1);
    const Engine::TextCommand& drawn = *app.app.LastDrawList().TextsFrom("Subtitle").front();
    return (drawn.box.y + drawn.box.height / 2) / screen.y;
  };
  OpenLobby();
  // Wide and tall screens are each measured against a reference of their own. The tolerance of
  // 0.002 is about two pixels on a height of 960.
  const float lyingDown = subtitleAt({1280, 720}), upright = subtitleAt({720, 1600});
  for (Engine::Vector2 screen : {Engine::Vector2{1280, 960}, Engine::Vector2{1680, 720}})
    EXPECT_NEAR(subtitleAt(screen), lyingDown, 0.002f) << screen.x << "x" << screen.y;
  for (Engine::Vector2 screen : {Engine::Vector2{960, 1280}, Engine::Vector2{720, 1680}})
    EXPECT_NEAR(subtitleAt(screen), upright, 0.002f) << screen.x << "x" << screen.y;
}

TEST_F(LobbyTest, EveryTextFitsItsBoxInBothLanguagesAndEveryState) {
  for (auto language : {Quellory::Localization::Language::English, Quellory::Localization::Language::Spanish}) {
    Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(language);
    settings().SetCurrentWallet(Engine::Money::Parse("999999999999"));
    // An hour ahead, just now and two hours ago give the countdown twice and the offer once. The
    // zero is written as std::int64_t because a braced list in a range-for needs a single element
    // type.
    for (std::int64_t watchedAgo : {-3600 * SECOND, std::int64_t{0}, 7200 * SECOND}) {
      WatchedAdvertAgo(watchedAgo);
      LobbyManager& lobby = OpenLobby();
      EXPECT_EQ(TextsThatDoNotFit(), std::vector<std::string>{});
      // After the offer this click brings up the loading caption, as no advert has loaded yet, and
      // the frame that follows lets it be measured too. During the countdown the click changes
      // nothing.
      lobby.OnWatchClicked();
      app.app.RunFrames(1);
      EXPECT_EQ(TextsThatDoNotFit(), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace Brimvale::Testing
