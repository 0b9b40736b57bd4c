// The human's turn at the real table: the betting buttons, the raise panel,
// the hand-rankings view and the back button, all pressed by taps.
#include <gtest/gtest.h>

#include <string>

#include "engine/money/CurrencyFormat.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;
using Move = ScriptedStrategy;

std::string Chips(const Money& amount) { return Engine::CurrencyFormat::Format(amount); }

class HumanControlsTest : public TableFixture {
 protected:
  // Which of the panel's buttons can be pressed, in the order all in, -, +, half pot, full pot, OK, cancel.
  std::string RaisePanelButtons() const {
    HoldemPokerDealer& d = Dealer();
    std::string usable;
    for (auto* button : {d.allInButton, d.decreasePotButton, d.increasePotButton, d.halfPotButton, d.fullPotButton,
                         d.okButton, d.cancelButton})
      usable += IsEnabled(button) ? '1' : '0';
    return usable;
  }
  std::string RaiseAmount() const { return Dealer().raiseAmountText->text; }
  bool RaisePanelShown() const { return Dealer().raisePanel->ActiveInHierarchy(); }
  bool HumansButtonsEnabled() const {
    HoldemPokerDealer& d = Dealer();
    return IsEnabled(d.checkButton) || IsEnabled(d.callButton) || IsEnabled(d.foldButton) || IsEnabled(d.raiseButton);
  }
};

// Token on the human: seats 4 and 3 call the big blind before the human's turn.
TEST_F(HumanControlsTest, TheRaisePanelStepsByBlindsSurvivesTheRankingsViewAndCancelKeepsTheTurn) {
  HoldemPokerDealer& d = OpenTable(5000, HUMAN_SEAT);
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_TRUE(IsEnabled(d.callButton));
  EXPECT_FALSE(IsEnabled(d.checkButton));
  EXPECT_TRUE(d.callPanel->ActiveSelf());
  EXPECT_FALSE(d.checkPanel->ActiveSelf());
  EXPECT_TRUE(IsEnabled(d.foldButton) && IsEnabled(d.raiseButton));

  Press(d.raiseButton);
  EXPECT_TRUE(RaisePanelShown());
  EXPECT_FALSE(IsEnabled(d.raiseButton));
  EXPECT_EQ(RaiseAmount(), Chips(0));
  EXPECT_EQ(RaisePanelButtons(), "1010001") << "nothing to take away, no pot yet, nothing to confirm";
  Press(d.increasePotButton);
  EXPECT_EQ(RaiseAmount(), Chips(40));
  EXPECT_EQ(RaisePanelButtons(), "1110011");
  Press(d.increasePotButton);
  Press(d.decreasePotButton);
  EXPECT_EQ(RaiseAmount(), Chips(40));

  // The hand-rankings view hides the panel; back brings it back as it was.
  Press(ButtonOf(d.handRankingsButtonText));
  EXPECT_TRUE(d.HandRankingsShown());
  EXPECT_TRUE(d.handRankingsCamera->ActiveSelf());
  EXPECT_FALSE(d.mainCamera->ActiveSelf());
  EXPECT_FALSE(d.bottomCommandsPanel->ActiveSelf() || d.rightCommandsPanel->ActiveSelf());
  EXPECT_FALSE(RaisePanelShown());
  Press(ButtonOf(d.backButtonText));
  EXPECT_EQ(SceneName(), HoldemPokerScreen::NAME);
  EXPECT_TRUE(d.mainCamera->ActiveSelf() && d.bottomCommandsPanel->ActiveSelf());
  EXPECT_TRUE(RaisePanelShown());
  EXPECT_EQ(RaiseAmount(), Chips(40));

  // Cancel: the turn goes on with every betting button as it was.
  Press(d.cancelButton);
  EXPECT_FALSE(RaisePanelShown());
  EXPECT_TRUE(IsEnabled(d.raiseButton) && IsEnabled(d.callButton) && IsEnabled(d.foldButton));
  Press(d.raiseButton);
  EXPECT_EQ(RaiseAmount(), Chips(0)) << "each opening starts from nothing";
  Press(d.increasePotButton);
  Press(d.okButton);
  EXPECT_FALSE(RaisePanelShown());
  EXPECT_FALSE(HumansButtonsEnabled());
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Raise " + Chips(80));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(4920));
  EXPECT_EQ(Settings().CurrentWallet(), Money(4920));

  // Everybody calls; on the flop nobody bets, so the human may check. With the
  // panel open, fold still ends the turn.
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(d.Street(), TableStreet::Flop);
  EXPECT_EQ(PotLabel(), Chips(400));
  EXPECT_TRUE(IsEnabled(d.checkButton));
  EXPECT_FALSE(IsEnabled(d.callButton));
  EXPECT_TRUE(d.checkPanel->ActiveSelf());
  Press(d.raiseButton);
  Press(d.foldButton);
  EXPECT_FALSE(RaisePanelShown());
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Fold");
  Seat& seat = d.GetSeat(HUMAN_SEAT);
  EXPECT_TRUE(seat.IsDimmed());
  EXPECT_TRUE(LooksDimmed(seat.FirstCard()) && LooksDimmed(seat.SecondCard()));

  // The bots finish the hand without the human.
  ASSERT_TRUE(RunUntil([&] { return HumansButtonsEnabled() || IsEnabled(d.nextRoundButton); }));
  EXPECT_TRUE(IsEnabled(d.nextRoundButton));
  EXPECT_FALSE(HumansButtonsEnabled());
  EXPECT_EQ(Human().Wallet(), Money(4920));

  // Back leaves the table for the lobby.
  Press(ButtonOf(d.backButtonText));
  EXPECT_EQ(SceneName(), "Lobby");
}

// Preflop seat 3 makes it 41 and the blinds fold: 183 in the pot. On the flop
// seat 4 bets 2 (189 in the pot), on the turn 10, and the human goes all in.
TEST_F(HumanControlsTest, HalfPotRoundsHalvesToEvenAndAllInBetsTheWholeWallet) {
  HoldemPokerDealer& d = OpenTable(5000, HUMAN_SEAT);
  Script(3, {Move::Raise(1)});
  Script(1, {Move::Fold()});
  Script(0, {Move::Fold()});
  Script(4, {Move::Call(), Move::Call(), Move::Raise(2), Move::Raise(10)});
  const Money chips = ChipsOnTable();

  ASSERT_TRUE(RunUntilHumansTurn());
  Press(d.callButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Call " + Chips(41));

  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_EQ(d.potManager.TotalAmount(), Money(183));
  Press(d.raiseButton);
  EXPECT_EQ(RaisePanelButtons(), "1011101");
  Press(d.halfPotButton);
  EXPECT_EQ(RaiseAmount(), Chips(92)) << "91.5 goes to the even neighbour";
  Press(d.fullPotButton);
  EXPECT_EQ(RaiseAmount(), Chips(183));
  Press(d.cancelButton);
  Press(d.callButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Call " + Chips(2));

  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_EQ(d.potManager.TotalAmount(), Money(189));
  EXPECT_TRUE(IsEnabled(d.callButton)) << "seat 4 bet 10";
  Press(d.raiseButton);
  Press(d.halfPotButton);
  EXPECT_EQ(RaiseAmount(), Chips(94)) << "94.5 goes to the even neighbour";
  Press(d.allInButton);
  const Money wallet = 5000 - 41 - 2;
  EXPECT_EQ(RaiseAmount(), Chips(wallet));
  EXPECT_FALSE(IsEnabled(d.increasePotButton));
  Press(d.okButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "All In " + Chips(wallet));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(0));
  EXPECT_EQ(Human().CurrentBet(), wallet) << "the whole wallet, not the call plus the wallet";

  // All in: never asked again; the bots call and the hand goes to the showdown.
  ASSERT_TRUE(RunUntil([&] { return HumansButtonsEnabled() || IsEnabled(d.nextRoundButton); }));
  EXPECT_TRUE(IsEnabled(d.nextRoundButton));
  EXPECT_EQ(d.Hand()->Round(), BettingRound::PreShowdown);
  EXPECT_EQ(ChipsOnTable(), chips);
}

// The token on seat 0 keeps the human out of the blinds; everybody calls, so 200
// lie in the pot on the flop. A peek paid with the raise panel open takes the
// wallet below what its buttons offer, and they follow it at once.
TEST_F(HumanControlsTest, APeekWithTheRaisePanelOpenReappliesItsLimits) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(d.callButton);
  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_EQ(d.potManager.TotalAmount(), Money(200));

  Settings().SetCurrentWallet(210);
  Press(d.raiseButton);
  EXPECT_EQ(RaisePanelButtons(), "1011101") << "a full pot of 200 fits in 210";
  TapCard(d.GetSeat(4).FirstCard());
  ASSERT_EQ(Settings().CurrentWallet(), Money(190));
  EXPECT_EQ(RaisePanelButtons(), "1011001") << "but not in 190";

  Press(d.increasePotButton);
  Press(d.increasePotButton);
  Press(d.increasePotButton);
  EXPECT_EQ(RaiseAmount(), Chips(120));
  EXPECT_EQ(RaisePanelButtons(), "1111011");
  TapCard(d.GetSeat(3).FirstCard());
  TapCard(d.GetSeat(3).SecondCard());
  ASSERT_EQ(Settings().CurrentWallet(), Money(150));
  EXPECT_EQ(RaisePanelButtons(), "1101011") << "120 and one more blind do not fit in 150";
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(150));
}

// A call the wallet can only just cover is an all in.
TEST_F(HumanControlsTest, CallingWithExactlyTheAskedChipsGoesAllIn) {
  HoldemPokerDealer& d = OpenTable(100, HUMAN_SEAT);
  Script(4, {Move::Raise(60)});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(d.callButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "All In " + Chips(100));
  EXPECT_EQ(Settings().CurrentWallet(), Money(0));
  EXPECT_EQ(Human().LastPlayAction(), PlayAction::AllIn);
}

}  // namespace
}  // namespace Brimvale::Testing
