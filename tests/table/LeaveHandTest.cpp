// Back during a hand asks first; leaving keeps the human's bets in the pot.
#include <gtest/gtest.h>

#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;
using Move = ScriptedStrategy;

// Plays scripted hands at a real table and presses the back button at three moments: on the
// human's turn, while the bots are still folding, and after the hand has ended. Each test reads
// the panel's state, the scene name and the saved wallet to tell a question from an immediate exit
// to the lobby.
class LeaveHandTest : public TableFixture {
 protected:
  bool Asked() const { return Dealer().leaveHandPanel->ActiveSelf(); }
  void PressBack() { Press(ButtonOf(Dealer().backButtonText)); }
};

// Token on seat 4: the human is the big blind; seat 1 raises to 200 and the human calls.
TEST_F(LeaveHandTest, BackDuringAHandAsksAndLeavingKeepsTheBetsInThePot) {
  HoldemPokerDealer& dealer = OpenTable(5000, 4);
  // The raise is counted on top of the big blind: 40 + 160 = 200, which the human then matches,
  // leaving 5000 - 200 = 4800.
  Script(1, {Move::Raise(160)});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(dealer.callButton);
  ASSERT_EQ(Human().CurrentBet(), Money(200));
  const Money wallet = Settings().CurrentWallet();
  ASSERT_EQ(wallet, Money(4800));

  PressBack();
  EXPECT_TRUE(Asked());
  EXPECT_EQ(SceneName(), HoldemPokerScreen::NAME);
  EXPECT_EQ(dealer.leaveHandQuestionText->text, "Leave this hand?");
  EXPECT_EQ(dealer.leaveHandNoteText->text, "Your bets stay in the pot.");
  Press(ButtonOf(dealer.stayButtonText));
  EXPECT_FALSE(Asked());
  EXPECT_EQ(SceneName(), HoldemPokerScreen::NAME);

  PressBack();
  PressBack();
  EXPECT_FALSE(Asked()) << "back again answers stay";
  EXPECT_EQ(SceneName(), HoldemPokerScreen::NAME);

  PressBack();
  Press(ButtonOf(dealer.leaveButtonText));
  ASSERT_EQ(SceneName(), "Lobby");
  EXPECT_EQ(Settings().CurrentWallet(), wallet) << "the 200 bet stays in the pot";
}

TEST_F(LeaveHandTest, AQuestionLeftOpenGoesWhenTheHandEnds) {
  HoldemPokerDealer& dealer = OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  ASSERT_TRUE(RunUntil(
      [&] { return dealer.HandNumber() == 1 && dealer.Street() == TableStreet::PreFlop && dealer.HandIsDealt(); }));
  PressBack();
  ASSERT_TRUE(Asked());
  ASSERT_TRUE(RunUntilHandEnds());
  EXPECT_FALSE(Asked());
  PressBack();
  EXPECT_EQ(SceneName(), "Lobby");
}

// Once the human has folded, nothing of theirs is at stake: the hand plays on without them.
TEST_F(LeaveHandTest, AfterAFoldBackLeavesAtOnce) {
  HoldemPokerDealer& dealer = OpenTable(5000);
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(IsEnabled(dealer.checkButton) ? dealer.checkButton : dealer.callButton);
  ASSERT_TRUE(RunUntil([&] { return IsEnabled(dealer.foldButton) && dealer.Street() == TableStreet::Flop; }));
  Press(dealer.foldButton);
  ASSERT_TRUE(Human().Folded());
  ASSERT_FALSE(IsEnabled(dealer.nextRoundButton)) << "the bots play the hand on";
  const Money wallet = Settings().CurrentWallet();
  PressBack();
  EXPECT_EQ(SceneName(), "Lobby") << "no question first";
  EXPECT_EQ(Settings().CurrentWallet(), wallet);
}

// The token on the human's seat: no blind of theirs, so nothing is in the pot before they act.
TEST_F(LeaveHandTest, BeforeAnyChipOfTheHumansIsInThePotBackLeavesAtOnce) {
  OpenTable(5000);
  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_EQ(Human().CurrentBet(), Money(0));
  PressBack();
  EXPECT_EQ(SceneName(), "Lobby") << "no question first";
  EXPECT_EQ(Settings().CurrentWallet(), Money(5000));
}

TEST_F(LeaveHandTest, BetweenHandsBackLeavesAtOnce) {
  OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  ASSERT_TRUE(RunUntilHandEnds());
  // Read after the hand, so it already holds the small blind won.
  const Money wallet = Settings().CurrentWallet();
  PressBack();
  ASSERT_EQ(SceneName(), "Lobby") << "no question first";
  EXPECT_EQ(Settings().CurrentWallet(), wallet);
}

}  // namespace
}  // namespace Brimvale::Testing
