// The monkey's wallet audit on the real screens: lawful grants, bets, pots and
// peeks pass; every other move of the chips or their timers is named.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "WalletAudit.h"
#include "cards/Card.h"
#include "configuration/AdvertisingConfiguration.h"
#include "engine/ads/AdvertOverlay.h"
#include "engine/ads/Advertisement.h"
#include "engine/ads/LocalAdvertService.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/render/Camera.h"
#include "layouts/HelpScreen.h"
#include "layouts/HoldemPokerScreen.h"
#include "layouts/LobbyScreen.h"
#include "layouts/Screens.h"
#include "layouts/SettingsScreen.h"
#include "layouts/StoreScreen.h"
#include "players/IPlayer.h"
#include "screens/LobbyManager.h"
#include "screens/OutOfChipsPanel.h"
#include "screens/StoreFacade.h"
#include "screens/lobby/ScreenFixture.h"
#include "table/HandKeeper.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;

// Counts 1, 2, 3 and so on, so the tick source never reads a real clock. The count is static and
// the fixture does not reset it, so a test run on its own may start from another tick than the
// same test run after others.
std::int64_t ShuffleTick() {
  static std::int64_t tick = 0;
  return ++tick;
}

// Each test opens a real screen, changes the wallet or the timers through the buttons or straight
// through settings(), and steps frames that the audit judges. An empty optional means the audit
// found no fault; a string is the fault in words, which the tests match.
class WalletAuditTest : public ScreenFixture {
 protected:
  // The wall clock starts at START, so the tests write every reward time as an offset from it.
  WalletAuditTest() {
    RegisterScreens();
    Engine::Random::Seed(7);
    Engine::TickCount::UseSource(&ShuffleTick);
    SetWallClock(START);
  }
  // The tick source is set for the whole engine, so it is taken back here; otherwise ShuffleTick
  // would go on serving whatever runs next in this process.
  ~WalletAuditTest() override {
    Engine::TickCount::UseSource(nullptr);
    Engine::Random::UseSource(nullptr);
  }

  // A visit of its own: no hand of an earlier one is kept to take up.
  Engine::Scene& Open(const char* screen) {
    HandKeeper::EraseKept();
    app.app.OpenScreen(screen);
    // The audit starts from the state the screen opened with. A test may therefore set the wallet
    // and timers before Open without a fault, while the same change after Open is judged by the
    // next frame.
    _audit.Begin(*app.app.CurrentScene());
    return *app.app.CurrentScene();
  }
  // The screen must hold a Controller, because the found object is dereferenced at once.
  template <typename Controller>
  Controller& Open(const char* screen) {
    return *Open(screen).FindObjectOfType<Controller>();
  }

  // One frame, judged as the monkey judges it.
  std::optional<std::string> Frame() {
    app.app.Frame(Engine::Application::FIXED_STEP);
    // The scene is asked for after the step, since a tap in that frame may have changed the
    // screen; the audit then sees the new scene, not the one that was left.
    return _audit.AfterFrame(*app.app.CurrentScene(), Engine::WallClock::NowTicks());
  }
  // Frames until done, or the first fault.
  std::optional<std::string> RunUntil(const std::function<bool()>& done, double maxSeconds = 60) {
    // The limit counts engine time, which the frames move on. The condition is checked before the
    // first frame, so one that already holds runs no frame at all.
    const double end = Engine::Time::Now() + maxSeconds;
    while (!done()) {
      // Running out of time comes back the same way as a fault, so a single comparison with
      // std::nullopt in the test catches both.
      if (Engine::Time::Now() > end) return "what the test waited for never came";
      if (auto broken = Frame()) return broken;
    }
    return std::nullopt;
  }
  // The betting controls are ready and the human holds two cards.
  std::optional<std::string> RunUntilHumansTurn(const HoldemPokerDealer& dealer) {
    return RunUntil([&] {
      return Engine::Time::Now() > 0.5 && dealer.foldButton->interactable &&
             dealer.GetSeat(HoldemPokerDealer::MAIN_SEAT_2).SecondCard();
    });
  }
  std::optional<std::string> Run(double seconds) {
    const double end = Engine::Time::Now() + seconds;
    // The limit lies one second past the wanted end, so Run(6) stops at six seconds and never
    // reaches the timeout at seven.
    return RunUntil([end] { return Engine::Time::Now() >= end; }, seconds + 1);
  }
  // Taps the middle of the button and judges the one frame that takes the tap. An empty result
  // says only that no rule was broken, not that the button did anything, so tests check the effect
  // separately.
  std::optional<std::string> Click(const Engine::UIButton& button) {
    Engine::Input::InjectTap(button.gameObject().GetComponent<Engine::UIElement>()->ScreenRect().Center());
    return Frame();
  }

  // The free-chips grant without its timer's leave.
  void PayFreeChipsRegardless() {
    // Timer and wallet move together before the next frame, so the audit sees a whole grant and
    // only the time since the last one is in question.
    settings().SetLastTimeGotFreeChips(Engine::WallClock::NowTicks());
    settings().SetCurrentWallet(settings().CurrentWallet() + StoreFacade::FREE_REWARD_AMOUNT);
  }

  const WalletAudit::Tally& Tally() const { return _audit.Result(); }

 private:
  // The cast is to a reference, so a service of another type throws instead of giving null. This
  // member is built before the constructor body runs, so the base fixture must already have the
  // local service in place.
  WalletAudit _audit{dynamic_cast<const Engine::LocalAdvertService&>(Engine::Advertisement::Service())};
};

TEST_F(WalletAuditTest, FreeChipsPassOnlyOnceTheirFourHoursAreOver) {
  auto& store = Open<StoreFacade>(StoreScreen::NAME);
  ASSERT_EQ(Frame(), std::nullopt);
  EXPECT_EQ(Click(*store.getFreeChipsButton), std::nullopt) << "never taken before";
  EXPECT_EQ(settings().CurrentWallet(), Money(5025000));
  EXPECT_EQ(Tally().freeChipsTaken, 1);

  // What a tap in the screen's first frame once did: the chips were paid while the hours ran.
  SetWallClock(START + 3 * 3600 * SECOND);
  // Three hours are 10800 s, short of the 14400 s that four hours take.
  PayFreeChipsRegardless();
  auto broken = Frame();
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("free chips were paid 10800.0 s after the last ones, within their four hours"),
            std::string::npos)
      << *broken;

  // The early grant stored START + 3 h as its time, so this one comes five hours after it.
  SetWallClock(START + 8 * 3600 * SECOND);
  PayFreeChipsRegardless();
  EXPECT_EQ(Frame(), std::nullopt) << "four hours after the last ones";
  // Three grants were made, but the early one is not counted.
  EXPECT_EQ(Tally().freeChipsTaken, 2);
}

TEST_F(WalletAuditTest, AnAdvertPaysOnlyWhenItStartedOnceTheHourWasOver) {
  auto& lobby = Open<LobbyManager>(LobbyScreen::NAME);
  ASSERT_EQ(Run(1), std::nullopt);  // the advert loads
  ASSERT_EQ(Click(*lobby.getChipsButton), std::nullopt);
  EXPECT_EQ(Run(6), std::nullopt) << "watched to the end, never watched before";
  EXPECT_EQ(settings().CurrentWallet(), Money(5250000));
  EXPECT_EQ(Tally().advertsPaid, 1);

  // Ten minutes later an advert shows although the button counts down, as a
  // tap in the lobby's first frame once made it.
  SetWallClock(START + 600 * SECOND);
  ASSERT_EQ(Run(1), std::nullopt);
  // Shows the advert without the lobby's button, which would refuse while it counts down.
  Engine::Advertisement::Show(Quellory::Configuration::AdvertisingConfiguration::REWARDED_PLACEMENT);
  auto broken = Run(6);
  ASSERT_TRUE(broken);
  // The message is matched in two pieces because the frame number between them depends on the run.
  EXPECT_NE(broken->find("an advert reward was paid for an advert started in frame"), std::string::npos) << *broken;
  EXPECT_NE(broken->find("600.0 s after the last one paid, within its hour"), std::string::npos) << *broken;
}

// A player out of chips takes both rewards at the table; the table still adds up.
TEST_F(WalletAuditTest, TheOutOfChipsPanelPaysLawfullyAtTheTable) {
  settings().SetCurrentWallet(Money(0));
  Open(HoldemPokerScreen::NAME);
  auto* panel = app.app.CurrentScene()->FindObjectOfType<OutOfChipsPanel>();
  ASSERT_EQ(RunUntil([&] { return panel->IsShown(); }), std::nullopt);
  ASSERT_EQ(Click(*panel->freeChipsButton), std::nullopt);
  EXPECT_EQ(Tally().freeChipsTaken, 1);

  settings().SetCurrentWallet(Money(0));
  // Five hours on, both the advert's hour and the four hours of the free chips are over.
  SetWallClock(START + 5 * 3600 * SECOND, true);
  Open(HoldemPokerScreen::NAME);
  // Opening the screen again built a new scene, so the panel has to be found again; the old
  // pointer belongs to the scene before.
  panel = app.app.CurrentScene()->FindObjectOfType<OutOfChipsPanel>();
  ASSERT_EQ(RunUntil([&] { return panel->IsShown(); }), std::nullopt);
  ASSERT_EQ(Run(1), std::nullopt);  // the advert loads
  ASSERT_EQ(Click(*panel->advertButton), std::nullopt);
  EXPECT_EQ(Run(6), std::nullopt) << "watched to the end at the table";
  EXPECT_EQ(settings().CurrentWallet(), Money(250000));
  EXPECT_EQ(Tally().advertsPaid, 1);
  EXPECT_EQ(Run(3), std::nullopt) << "the chips that came to the table add up";
}

// Reward times far ahead of a clock set back: the lobby that reads them starts both waits now,
// which the rules allow. A time less than a wait ahead is kept, and moving it to now is a fault.
TEST_F(WalletAuditTest, OnlyAWaitMoreThanAWaitAheadMayRestartNow) {
  // Both times lie two waits ahead: two hours for the advert's one, eight hours for the four of
  // the free chips.
  settings().SetLastTimeWatchedAd(START + 2 * 3600 * SECOND);
  settings().SetLastTimeGotFreeChips(START + 2 * 14400 * SECOND);
  // The audit begins on the settings screen with the times still ahead, so the lobby's change to
  // START happens in a frame it judges.
  Open(SettingsScreen::NAME);
  auto* back = app.app.CurrentScene()->FindObject("BackButton");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Click(*back->GetComponent<Engine::UIButton>()), std::nullopt);
  ASSERT_EQ(app.app.CurrentScene()->Name(), LobbyScreen::NAME);
  EXPECT_EQ(settings().LastTimeWatchedAd(), START);
  EXPECT_EQ(settings().LastTimeGotFreeChips(), START);

  settings().SetLastTimeWatchedAd(START + 1800 * SECOND);
  Open(LobbyScreen::NAME);
  ASSERT_EQ(settings().LastTimeWatchedAd(), START + 1800 * SECOND) << "half a wait ahead is kept";
  // The same move to now as above, but from 1800 s ahead, half of the 3600 s wait, so it counts as
  // a fault.
  settings().SetLastTimeWatchedAd(START);
  EXPECT_EQ(Frame(), "the advert timer moved with no advert reward");
}

TEST_F(WalletAuditTest, ASkippedAdvertLeavesNothingToPayLater) {
  auto& lobby = Open<LobbyManager>(LobbyScreen::NAME);
  ASSERT_EQ(Run(1), std::nullopt);
  ASSERT_EQ(Click(*lobby.getChipsButton), std::nullopt);
  auto* overlay = app.app.CurrentScene()->FindObject(Engine::AdvertOverlay::OBJECT_NAME);
  ASSERT_NE(overlay, nullptr);
  auto* skip = overlay->FindChild("AdvertSkipButton");
  ASSERT_NE(skip, nullptr);
  ASSERT_EQ(Click(*skip->GetComponent<Engine::UIButton>()), std::nullopt);
  ASSERT_EQ(Run(1), std::nullopt);
  // Tells the lobby directly that an advert finished, so it pays although the only advert was
  // skipped. The audit must not match this payment to the skipped one.
  lobby.OnAdvertFinished(Quellory::Configuration::AdvertisingConfiguration::REWARDED_PLACEMENT,
                         Engine::ShowResult::Finished);
  auto broken = Frame();
  ASSERT_TRUE(broken);
  EXPECT_EQ(*broken, "an advert reward was paid with no advert shown");
}

// Each case makes one unlawful move on a quiet screen and expects the exact words for it. The same
// sum can be named differently by screen: 250000 more in the lobby is an advert reward without an
// advert, but in the store just a change no rule makes.
TEST_F(WalletAuditTest, ChipsOrTimersMovedWhereNoRuleMovesThemAreNamed) {
  struct Case {
    const char* screen;
    std::function<void(Quellory::Configuration::Settings&)> move;
    std::string named;
  };
  const std::vector<Case> cases = {
      {SettingsScreen::NAME, [](auto& s) { s.SetCurrentWallet(Money(5000001)); },
       "the wallet changed by 1 where no rule moves it"},
      {LobbyScreen::NAME, [](auto& s) { s.SetCurrentWallet(Money(4999000)); },
       "the wallet changed by -1000 where no rule moves it"},
      {LobbyScreen::NAME, [](auto& s) { s.SetCurrentWallet(Money(5250000)); },
       "an advert reward was paid with no advert shown"},
      {LobbyScreen::NAME, [](auto& s) { s.SetCurrentWallet(Money(5025000)); },
       "the wallet changed by 25000 where no rule moves it"},
      {StoreScreen::NAME, [](auto& s) { s.SetCurrentWallet(Money(5250000)); },
       "the wallet changed by 250000 where no rule moves it"},
      {StoreScreen::NAME, [](auto& s) { s.SetLastTimeGotFreeChips(START); },
       "the free-chips timer moved with no free chips"},
      {LobbyScreen::NAME, [](auto& s) { s.SetLastTimeWatchedAd(START); },
       "the advert timer moved with no advert reward"},
      {StoreScreen::NAME,
       [](auto& s) {
         // The sum is that of a lawful grant, 25000 on top of 5000000; only the stored time, one
         // second behind the clock, is wrong.
         s.SetLastTimeGotFreeChips(START - SECOND);
         s.SetCurrentWallet(Money(5025000));
       },
       "free chips stored their time as " + std::to_string(START - SECOND) + " while the clock read " +
           std::to_string(START)},
      {HelpScreen::NAME, [](auto& s) { s.SetCurrentWallet(Money(4980000)); },
       "the wallet changed by -20000 where no rule moves it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // The reset comes before Open, so it is part of the audit's starting state and not a move of
    // its own.
    settings().SetCurrentWallet(Money(5000000));
    settings().SetLastTimeGotFreeChips(0);
    settings().SetLastTimeWatchedAd(0);
    Open(c.screen);
    ASSERT_EQ(Run(0.5), std::nullopt) << "the screen alone moves nothing";
    c.move(settings());
    EXPECT_EQ(Frame(), c.named);
  }
}

TEST_F(WalletAuditTest, AtTheTableBetsPotsAndPeeksPassAndChipsFromNowhereAreNamed) {
  auto& dealer = Open<HoldemPokerDealer>(HoldemPokerScreen::NAME);
  ASSERT_EQ(RunUntilHumansTurn(dealer), std::nullopt) << "blinds and the deal";

  const Money before = settings().CurrentWallet();
  auto* card = dynamic_cast<Card*>(dealer.GetSeat(0).FirstCard());
  ASSERT_NE(card, nullptr);
  // A card is no interface element, so its place in the world is turned into a screen point
  // through the camera before the tap.
  Engine::Input::InjectTap(Engine::Camera::Main()->WorldToScreenPoint(card->transform().Position()));
  ASSERT_EQ(Frame(), std::nullopt);
  EXPECT_EQ(settings().CurrentWallet(), before - dealer.HalfBlindAmount()) << "the peek was paid";
  EXPECT_EQ(Tally().peeksPaid, 1);

  ASSERT_EQ(Click(*dealer.foldButton), std::nullopt);
  ASSERT_EQ(RunUntil([&] { return dealer.nextRoundButton->interactable; }), std::nullopt) << "the bots play it out";
  ASSERT_EQ(Click(*dealer.nextRoundButton), std::nullopt);
  ASSERT_EQ(RunUntilHumansTurn(dealer), std::nullopt) << "the next hand";

  // At the table the wallet is judged together with the chips in play, so 100 chips from nowhere
  // show up as a wrong total.
  settings().SetCurrentWallet(settings().CurrentWallet() + Money(100));
  auto broken = Frame();
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("the table holds"), std::string::npos) << *broken;
}

TEST_F(WalletAuditTest, APeekCostsTheHalfBlindOrTheBlindAndNeedsAWalletAboveItsPrice) {
  auto& dealer = Open<HoldemPokerDealer>(HoldemPokerScreen::NAME);
  ASSERT_EQ(RunUntilHumansTurn(dealer), std::nullopt);
  // Two community cards in one frame: no single touch pays that.
  dealer.HumanPlayerPaysToSeeCard(true);
  // Both payments fall before the same Frame, so the audit sees a single drop of twice the blind.
  dealer.HumanPlayerPaysToSeeCard(true);
  EXPECT_EQ(Frame(),
            "a peek cost " + (dealer.BlindAmount() * Money(2)).ToString() + ", neither the half blind nor the blind");

  Open(HoldemPokerScreen::NAME);
  auto& again = *app.app.CurrentScene()->FindObjectOfType<HoldemPokerDealer>();
  ASSERT_EQ(RunUntilHumansTurn(again), std::nullopt);
  // Payments the touch would refuse once the wallet is down to the price.
  std::optional<std::string> broken;
  // One payment a frame keeps each price lawful until the wallet is too small for it. Should the
  // wallet run empty without a fault, broken stays empty and the expectation below fails.
  while (!broken && settings().CurrentWallet() > Money(0)) {
    again.HumanPlayerPaysToSeeCard(false);
    broken = Frame();
  }
  EXPECT_EQ(broken, "a peek was paid from a wallet no larger than its price");
}

// Runs the same departure three times: with no gain, with a gain of exactly the stakes, and with
// one chip more. Only the last is a fault.
TEST_F(WalletAuditTest, LeavingTheTableForfeitsBetsAndTakesAtMostThePotsAndBets) {
  // How much more than the wallet before it the wallet holds in the frame that leaves.
  enum class Gain { None, Stakes, MoreThanStakes };
  for (const Gain gain : {Gain::None, Gain::Stakes, Gain::MoreThanStakes}) {
    SCOPED_TRACE(static_cast<int>(gain));
    settings().SetCurrentWallet(Money(5000000));
    auto& dealer = Open<HoldemPokerDealer>(HoldemPokerScreen::NAME);
    ASSERT_EQ(RunUntilHumansTurn(dealer), std::nullopt);
    // Back asks first only while the human's chips are in the hand.
    if (!dealer.HumanHasChipsAtStake()) {
      ASSERT_EQ(Click(*dealer.callButton), std::nullopt);
    }
    ASSERT_TRUE(dealer.HumanHasChipsAtStake());
    // The stakes are the pots plus the bets still in front of the players, and they bound what the
    // wallet may gain on leaving.
    Money stakes = dealer.potManager.TotalAmount();
    for (int seat = 0; seat < HoldemPokerDealer::SEAT_COUNT; ++seat)
      if (const IPlayer* player = dealer.GetPlayer(seat)) stakes += player->CurrentBet();
    ASSERT_GT(stakes, Money(0)) << "the blinds at least";
    // Back in a hand asks first; the frame that leaves is the answer's.
    auto* back = app.app.CurrentScene()->FindObject("BackButton");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(Click(*back->GetComponent<Engine::UIButton>()), std::nullopt);
    auto* leave = dealer.leaveHandPanel->FindChild("LeaveButton");
    ASSERT_NE(leave, nullptr);
    // The wallet is raised before the tap, so the gain and the departure fall into the same judged
    // frame.
    if (gain != Gain::None)
      settings().SetCurrentWallet(settings().CurrentWallet() + stakes + Money(gain == Gain::Stakes ? 0 : 1));
    auto broken = Click(*leave->GetComponent<Engine::UIButton>());
    EXPECT_EQ(app.app.CurrentScene()->Name(), LobbyScreen::NAME);
    if (gain != Gain::MoreThanStakes) {
      EXPECT_EQ(broken, std::nullopt);
      continue;
    }
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("leaving the table the wallet grew"), std::string::npos) << *broken;
  }
}

}  // namespace
}  // namespace Brimvale::Testing
