/*
 * Drives the free chips screen through its offer, its four-hour countdown and the grant to the
 * wallet. The stored time of the last taking, measured against the test wall clock, decides
 * whether the button offers chips or shows a wait. That clock stands at START unless a test lets
 * it follow the game clock, so most countdowns can be compared to the exact second. Results are
 * read from the screen's labels, the last drawn frame and the stored settings.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ScreenRegistry.h"
#include "engine/prefs/MemoryPreferences.h"
#include "layouts/StoreScreen.h"
#include "presentation/ButtonWithCaption.h"
#include "screens/StoreFacade.h"
#include "screens/lobby/ScreenFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::UIText;

class StoreTest : public ScreenFixture {
 protected:
  StoreFacade& OpenStore() {
    app.Open(StoreScreen::NAME, StoreScreen::Build);
    app.app.RunFrames(1);
    return Store();
  }
  // Looked up on each call, because opening the screen again makes another scene current.
  StoreFacade& Store() const { return *app.app.CurrentScene()->FindObjectOfType<StoreFacade>(); }
  std::string FreeChipsButtonText() const { return Store().freeChipsButtonText->text; }
  bool FreeChipsButtonEnabled() const { return Store().getFreeChipsButton->interactable; }
  // Reads the last drawn frame, so a frame has to run after a change before the new amount shows.
  // The result is empty unless exactly one text was drawn from that object.
  std::string WalletShown() const {
    auto texts = app.app.LastDrawList().TextsFrom("WalletText");
    return texts.size() == 1 ? texts.front()->text : "";
  }
  // A positive count puts the taking in the past, a negative one in the future.
  void TookFreeChipsAgo(std::int64_t ticks) { settings().SetLastTimeGotFreeChips(START - ticks); }
};

TEST_F(StoreTest, EachMissingLabelStopsTheScreenWithItsOwnMessageInOrder) {
  const std::vector<std::pair<UIText * StoreFacade::*, std::string>> labels = {
      {&StoreFacade::backText, "The text for the back button cannot be null."},
      {&StoreFacade::freeChipsText, "The text for the free chips button cannot be null."},
  };
  for (std::size_t missing = 0; missing < labels.size(); ++missing) {
    SCOPED_TRACE(labels[missing].second);
    auto build = [&](Engine::Scene& scene) {
      StoreScreen::Build(scene);
      auto* store = scene.FindObjectOfType<StoreFacade>();
      // Clears the missing label and those after it. In the first pass both are null and the back
      // button's message has to win, which proves the order of the checks; in the second only the
      // free chips label is null.
      for (std::size_t i = missing; i < labels.size(); ++i) store->*labels[i].first = nullptr;
    };
    try {
      app.Open("StoreWithoutLabels", build);
      ADD_FAILURE() << "the free chips screen opened";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), labels[missing].second);
    }
  }
}

TEST_F(StoreTest, NeverTakenTheChipsAreOfferedAtOnceWithTheAmount) {
  StoreFacade& store = OpenStore();
  EXPECT_EQ(store.backText->text, "Back");
  EXPECT_EQ(store.freeChipsText->text, "Free Chips");
  EXPECT_EQ(FreeChipsButtonText(), "Get $25,000");
  EXPECT_TRUE(FreeChipsButtonEnabled());
  EXPECT_TRUE(store.CanGetFreeChips());
  EXPECT_EQ(WalletShown(), "$5,000,000");
}

TEST_F(StoreTest, TakingTheChipsGrantsThemAndStartsTheFourHours) {
  // The clock has to move here: the frames run before the tap is handled put the taking just after
  // START.
  SetWallClock(START, true);
  StoreFacade& store = OpenStore();
  Tap(*store.getFreeChipsButton);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5025000));
  const std::int64_t takenAt = settings().LastTimeGotFreeChips();
  EXPECT_GT(takenAt, START);
  EXPECT_LT(takenAt, START + SECOND);
  app.app.RunFrames(1);
  // A frame after the taking slightly less than 14400 seconds remain, and the fraction is cut off,
  // which gives 03:59:59.
  EXPECT_EQ(FreeChipsButtonText(), "Wait 03:59:59");
  EXPECT_FALSE(FreeChipsButtonEnabled());
  EXPECT_EQ(store.freeChipsText->style.color, ButtonWithCaption::DISABLED_TEXT_COLOR);
  EXPECT_EQ(WalletShown(), "$5,025,000");

  // A disabled button takes no second helping; the hours survive leaving the screen.
  Tap(*store.getFreeChipsButton);
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5025000));
  OpenStore();
  EXPECT_EQ(FreeChipsButtonText(), "Wait 03:59:59");
}

TEST_F(StoreTest, ChipsThatCannotBeSavedAreNotGivenAndTheOfferStays) {
  for (const Engine::SavingState state : {Engine::SavingState::Failing, Engine::SavingState::StorageFull}) {
    // The new store is in trouble from the start, so the grant meets a failed save. Neither half
    // of it may remain: the wallet keeps its 1000 and no time of taking is stored.
    Engine::Preferences::Use(std::make_unique<Engine::MemoryPreferences>(state));
    Engine::Preferences::Current().SetString("CurrentWallet", "1000");
    StoreFacade& store = OpenStore();
    Tap(*store.getFreeChipsButton);
    app.app.RunFrames(1);
    EXPECT_EQ(settings().CurrentWallet(), Engine::Money(1000));
    EXPECT_FALSE(Engine::Preferences::Current().HasKey("LastTimeGotFreeChips"));
    EXPECT_EQ(FreeChipsButtonText(), "Get $25,000");
    EXPECT_EQ(WalletShown(), "$1,000");
  }
}

// The wait shown is four hours minus the time gone, cut to whole seconds: 5400 seconds gone leave
// 9000, or 02:30:00. At exactly four hours it still reads zero, and the offer needs one tick more.
// A taking in the future lengthens the wait, by an hour to 05:00:00 and at most to 08:00:00;
// beyond that it counts as taken now.
TEST_F(StoreTest, TheCountdownReadsHoursMinutesAndSecondsAndTheOfferReturnsOnlyAfterFourHours) {
  constexpr std::int64_t FOUR_HOURS = 14400 * SECOND;
  const struct {
    const char* what;
    std::int64_t takenAgo;
    const char* shown;  // empty: the offer
  } cases[] = {
      {"14399.5 seconds left", SECOND / 2, "Wait 03:59:59"},
      {"an hour and a half gone", 5400 * SECOND, "Wait 02:30:00"},
      {"59.9 seconds left", FOUR_HOURS - 599 * SECOND / 10, "Wait 00:00:59"},
      {"exactly four hours ago", FOUR_HOURS, "Wait 00:00:00"},
      {"four hours and a tick ago", FOUR_HOURS + 1, ""},
      {"an hour ahead: the clock was set back", -3600 * SECOND, "Wait 05:00:00"},
      {"a whole wait ahead", -FOUR_HOURS, "Wait 08:00:00"},
      {"more than a whole wait ahead: counts as now", -FOUR_HOURS - SECOND, "Wait 04:00:00"},
      {"centuries ahead: a damaged time", -3'000'000'000 * SECOND, "Wait 04:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TookFreeChipsAgo(c.takenAgo);
    OpenStore();
    if (*c.shown) {
      EXPECT_EQ(FreeChipsButtonText(), c.shown);
      EXPECT_FALSE(FreeChipsButtonEnabled());
    } else {
      EXPECT_EQ(FreeChipsButtonText(), "Get $25,000");
      EXPECT_TRUE(FreeChipsButtonEnabled());
      EXPECT_NE(Store().freeChipsText->style.color, ButtonWithCaption::DISABLED_TEXT_COLOR);
    }
  }
}

// Unlike the future times above, these bring the offer back instead of a fresh wait. The lowest
// value also cannot be subtracted from START within 64 bits, so it has to be caught before any
// such arithmetic.
TEST_F(StoreTest, AStoredTimeNoClockCouldGiveCountsAsLongAgo) {
  for (const char* stored : {"-9223372036854775808", "9223372036854775807", "-1"}) {
    SCOPED_TRACE(stored);
    Engine::Preferences::Current().SetString("LastTimeGotFreeChips", stored);
    OpenStore();
    EXPECT_EQ(FreeChipsButtonText(), "Get $25,000");
    EXPECT_TRUE(FreeChipsButtonEnabled());
  }
}

TEST_F(StoreTest, ATapThatReachesTheHandlerWhileTheFourHoursRunTakesNothing) {
  TookFreeChipsAgo(10 * SECOND);
  StoreFacade& store = OpenStore();
  // Calling the handler directly bypasses the disabled button, so the handler has to check the
  // time itself. The stored time must stay as it was too, or a tap would restart the wait.
  store.OnFreeChipsClicked();
  EXPECT_EQ(settings().CurrentWallet(), Engine::Money(5000000));
  EXPECT_EQ(settings().LastTimeGotFreeChips(), START - 10 * SECOND);
}

TEST_F(StoreTest, TheOfferComesBackWhenTheFourHoursAreOver) {
  TookFreeChipsAgo(14399 * SECOND);
  SetWallClock(START, true);
  OpenStore();
  // One second of the wait is left at START. The opening frame and 0.95 seconds use up nearly all
  // of it, and the next 0.1 carries the clock past the end without reopening the screen.
  app.app.RunSeconds(0.95);
  EXPECT_EQ(FreeChipsButtonText(), "Wait 00:00:00");
  app.app.RunSeconds(0.1);
  EXPECT_EQ(FreeChipsButtonText(), "Get $25,000");
  EXPECT_TRUE(FreeChipsButtonEnabled());
}

TEST_F(StoreTest, BackReturnsToTheLobby) {
  // Back opens the lobby by name, so an empty screen under that name is enough.
  Engine::ScreenRegistry::Register("Lobby", [](Engine::Scene&) {});
  StoreFacade& store = OpenStore();
  Tap(*store.backText->gameObject().Parent()->GetComponent<Engine::UIElement>());
  EXPECT_EQ(app.app.CurrentScene()->Name(), "Lobby");
}

TEST_F(StoreTest, EveryTextFitsItsBoxInBothLanguagesAndBothStates) {
  for (auto language : {Quellory::Localization::Language::English, Quellory::Localization::Language::Spanish}) {
    Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(language);
    settings().SetCurrentWallet(Engine::Money::Parse("999999999999"));
    // A taking an hour ahead shows the countdown, one a day ago the offer; both are measured
    // beside a twelve-digit wallet.
    for (std::int64_t takenAgo : {-3600 * SECOND, 86400 * SECOND}) {
      TookFreeChipsAgo(takenAgo);
      OpenStore();
      EXPECT_EQ(TextsThatDoNotFit(), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace Brimvale::Testing
