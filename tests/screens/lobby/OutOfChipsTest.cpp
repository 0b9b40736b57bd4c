// The way forward for a player out of chips: Play always opens the table, where the panel offers
// both rewards with their timers, each paid once, and the table's Back leads away.
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdvertOverlay.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/ui/UIImage.h"
#include "layouts/LobbyScreen.h"
#include "screens/HouseAdvert.h"
#include "screens/LobbyManager.h"
#include "screens/OutOfChipsPanel.h"
#include "screens/lobby/ScreenFixture.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;

constexpr std::int64_t MINUTE = 60 * SECOND;
// 1 March 2026, 12:00, as local ticks (the screens' fixture's instant).
constexpr std::int64_t NOW = 639'079'632'000'000'000;

// Reads the state through the panel's parents, so a panel that is active itself but sits under a
// hidden ancestor counts as not shown.
bool Shown(const OutOfChipsPanel& panel) { return panel.panel->ActiveInHierarchy(); }

class OutOfChipsAtTableTest : public TableFixture {
 protected:
  // The wall clock stands still at NOW, so that a countdown reads the same whenever the table gets to it.
  OutOfChipsAtTableTest() {
    _services.UseAdverts("brimvale-test", HouseAdvert::Options()).UseWallClock([] { return NOW; });
  }
  OutOfChipsPanel& Panel() const { return *_app.app.CurrentScene()->FindObjectOfType<OutOfChipsPanel>(); }
  // The human has no chips; the bots start the first hand among themselves.
  OutOfChipsPanel& OpenBrokeTable() {
    HoldemPokerDealer& d = OpenTable(0, 1);
    EXPECT_TRUE(RunUntil([&] { return d.Street() == TableStreet::PreFlop && d.HandIsDealt(); }));
    return Panel();
  }
};

TEST_F(OutOfChipsAtTableTest, AHumanWithoutChipsIsOfferedBothRewardsWithTheirTimers) {
  Settings().SetLastTimeGotFreeChips(NOW - 60 * MINUTE);
  Settings().SetLastTimeWatchedAd(NOW - 30 * MINUTE);
  OutOfChipsPanel& panel = OpenBrokeTable();
  ASSERT_TRUE(Shown(panel));
  EXPECT_EQ(panel.titleText->text, "Out of chips");
  EXPECT_EQ(panel.noteText->text, "A hand here needs $40.");
  EXPECT_EQ(panel.freeChipsStateText->text, "Wait 03:00:00");
  EXPECT_EQ(panel.advertStateText->text, "Video in 30:00");
  EXPECT_FALSE(IsEnabled(panel.freeChipsButton));
  EXPECT_FALSE(IsEnabled(panel.advertButton));

  Press(panel.freeChipsButton);  // a tap while the hours run takes nothing
  Run(0.1);
  EXPECT_EQ(Settings().CurrentWallet(), Money(0));
}

TEST_F(OutOfChipsAtTableTest, AHumanWithChipsNeverSeesIt) {
  HoldemPokerDealer& d = OpenTable(5000000);
  // Gathers the answer over each check up to the human's turn, so a panel that was up at one of
  // those checks and gone by the end still fails the test.
  bool seen = false;
  ASSERT_TRUE(RunUntil([&] {
    seen = seen || Shown(Panel());
    return d.foldButton->interactable;
  }));
  EXPECT_FALSE(seen);
}

TEST_F(OutOfChipsAtTableTest, FreeChipsFromThePanelLetTheHumanPlayTheNextHand) {
  OutOfChipsPanel& panel = OpenBrokeTable();
  EXPECT_EQ(panel.freeChipsStateText->text, "Get $25,000");
  Press(panel.freeChipsButton);
  Run(0.1);
  EXPECT_EQ(Settings().CurrentWallet(), Money(25000));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), "$25,000");
  EXPECT_FALSE(Shown(panel));
  EXPECT_EQ(Settings().LastTimeGotFreeChips(), NOW);
  // The clock hasn't moved since the tap, so the full four hours are left.
  EXPECT_EQ(panel.freeChipsStateText->text, "Wait 04:00:00");

  HoldemPokerDealer& d = Dealer();
  // Chips taken in the middle of a hand don't deal the human into it. That hand has to end and the
  // next one start before the human holds cards.
  ASSERT_TRUE(RunUntilHandEnds()) << "the bots finish the hand the human sat out";
  Press(d.nextRoundButton);
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_TRUE(Human().IsPlaying());
  EXPECT_NE(d.GetSeat(HUMAN_SEAT).FirstCard(), nullptr);
  EXPECT_FALSE(d.GetSeat(HUMAN_SEAT).IsDimmed());
  EXPECT_FALSE(Shown(panel));
}

TEST_F(OutOfChipsAtTableTest, TheAdvertFromThePanelPaysOnceAndStartsTheHour) {
  OutOfChipsPanel& panel = OpenBrokeTable();
  Run(1);  // the advert loads
  Press(panel.advertButton);
  Run(0.1);
  EXPECT_EQ(panel.advertStateText->text, "Loading…");
  // Six seconds let the advert play to its end and take its overlay away. The reward is read only
  // after that, and the exact 250000 shows that it was added once.
  Run(6);
  EXPECT_EQ(_app.app.CurrentScene()->FindObjectOfType<Engine::AdvertOverlay>(), nullptr);
  EXPECT_EQ(Settings().CurrentWallet(), Money(250000));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), "$250,000");
  EXPECT_EQ(Settings().LastTimeWatchedAd(), NOW);
  EXPECT_EQ(panel.advertStateText->text, "Video in 60:00");
  EXPECT_FALSE(Shown(panel));
}

TEST_F(OutOfChipsAtTableTest, TheHandRankingsHideItAndTheWayBackLeadsToTheLobby) {
  OutOfChipsPanel& panel = OpenBrokeTable();
  HoldemPokerDealer& d = Dealer();
  Press(ButtonOf(d.handRankingsButtonText));
  Run(0.05);
  EXPECT_FALSE(Shown(panel));
  Press(ButtonOf(d.backButtonText));
  Run(0.05);
  ASSERT_TRUE(Shown(panel));
  EXPECT_EQ(SceneName(), HoldemPokerScreen::NAME);

  Press(ButtonOf(d.backButtonText));
  Run(0.1);
  EXPECT_EQ(SceneName(), "Lobby") << "no chips of the human's at stake, so no question first";
}

class PlayFromTheLobbyTest : public ScreenFixture {
 protected:
  LobbyManager& OpenLobby(const Money& wallet) {
    Engine::ScreenRegistry::Register("HoldemPoker", [](Engine::Scene&) {});
    settings().SetCurrentWallet(wallet);
    app.Open(LobbyScreen::NAME, LobbyScreen::Build);
    app.app.RunFrames(1);
    return *app.app.CurrentScene()->FindObjectOfType<LobbyManager>();
  }
  void TapPlay(LobbyManager& lobby) { Tap(*lobby.playText->gameObject().Parent()->GetComponent<Engine::UIImage>()); }
};

// A wallet of 10000 or less plays at a table whose blind is $40; while both rewards cool down
// a lobby that offered them instead of the table led nowhere.
TEST_F(PlayFromTheLobbyTest, PlayOpensTheTableWhateverTheWalletAndTheTimers) {
  SetWallClock(START, true);
  for (long long wallet : {0, 39, 40}) {
    for (bool coolingDown : {false, true}) {
      settings().SetLastTimeGotFreeChips(coolingDown ? START : 0);
      settings().SetLastTimeWatchedAd(coolingDown ? START : 0);
      LobbyManager& lobby = OpenLobby(Money(wallet));
      TapPlay(lobby);
      EXPECT_EQ(app.app.CurrentScene()->Name(), "HoldemPoker") << wallet << (coolingDown ? ", cooling down" : "");
    }
  }
}

}  // namespace
}  // namespace Brimvale::Testing
