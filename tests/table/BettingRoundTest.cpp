// Who is asked to act, in which order, and when a betting round closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/money/CurrencyFormat.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;
using Move = ScriptedStrategy;
using Turns = std::vector<int>;

std::string Chips(const Money& amount) { return Engine::CurrencyFormat::Format(amount); }

// The token on seat 0: seat 4 posts the small blind, seat 3 the big blind, and
// the human in seat 2 acts first before the flop.
class BettingRoundTest : public TableFixture {
 protected:
  bool RunUntilStreet(TableStreet street) {
    return RunUntil([&] { return Dealer().Street() == street; });
  }
};

TEST_F(BettingRoundTest, WithoutARaiseTheBigBlindIsAskedLastAndItsCheckDealsTheFlop) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(TakeBotTurns(), Turns{});
  Press(d.callButton);
  ASSERT_TRUE(RunUntilStreet(TableStreet::Flop));
  EXPECT_EQ(TakeBotTurns(), (Turns{1, 0, 4, 3}));
  // After the flop the first seat after the token opens.
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(TakeBotTurns(), (Turns{4, 3}));
  EXPECT_EQ(d.StartingBettingSeat(), 0);
}

TEST_F(BettingRoundTest, ARaiseByTheClosingSeatSendsTheTurnRoundOnceMoreBackToIt) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  Script(3, {Move::Raise(40)});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(d.callButton);
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(TakeBotTurns(), (Turns{1, 0, 4, 3}));
  EXPECT_EQ(ActionLabel(3), "Raise " + Chips(80));
  EXPECT_EQ(d.CurrentAskingBet(), Money(80));
  EXPECT_EQ(d.StartingBettingSeat(), 3);
  Press(d.callButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Call " + Chips(80));
  ASSERT_TRUE(RunUntilStreet(TableStreet::Flop));
  EXPECT_EQ(TakeBotTurns(), (Turns{1, 0, 4})) << "the raiser is not asked again";
  EXPECT_EQ(PotLabel(), Chips(5 * 80));
}

// On the flop seat 4 bets 100 and seat 3 goes all in for its last 50.
TEST_F(BettingRoundTest, AnAllInBelowTheAskingBetChangesNeitherTheBetNorTheClosingSeat) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  PlayerAt(3).SetWallet(40 + 50);
  Script(4, {Move::Call(), Move::Raise(100)});
  Script(3, {Move::Check(), Move::AllIn()});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(d.callButton);
  ASSERT_TRUE(RunUntilHumansTurn());
  TakeBotTurns();
  ASSERT_EQ(d.Street(), TableStreet::Flop);
  EXPECT_EQ(ActionLabel(3), "All In " + Chips(50));
  EXPECT_EQ(d.CurrentAskingBet(), Money(100));
  EXPECT_EQ(d.StartingBettingSeat(), 4);
  Press(d.callButton);
  ASSERT_TRUE(RunUntilStreet(TableStreet::Turn));
  EXPECT_EQ(TakeBotTurns(), (Turns{1, 0}));

  // From now on seat 3 is passed over, showing that it is all in.
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(TakeBotTurns(), (Turns{4}));
  EXPECT_EQ(ActionLabel(3), "All In");
}

}  // namespace
}  // namespace Brimvale::Testing
