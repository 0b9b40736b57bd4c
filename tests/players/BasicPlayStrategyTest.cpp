/*
 * Checks a strategy whose decisions hang on random draws and on the size of the bet; the tests
 * deal no cards. A table supplies the player, the board and a scripted random source, so each case
 * fixes its draws in advance and then compares the action, the money and the raise count.
 * HoldemPlay both returns an action and moves the chips, which is why the player is inspected
 * after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "players/BasicPlayStrategy.h"
#include "players/StrategyTable.h"
#include "support/CaseNames.h"

namespace Brimvale {
namespace {

using Engine::Money;

// A bet of 40 from a wallet of 100 is above three tenths and folds on draws 0 to 7; a bet of 30 is
// exactly three tenths and stays in whatever the draw. An empty wallet gives no fold either.
TEST(FoldHighBetTest, FoldsEightTimesInTenOnlyAboveThreeTenthsOfTheWallet) {
  Testing::StrategyTable table;
  BasicPlayStrategy strategy(&table.player);
  for (int draw = 0; draw < BasePlayStrategy::MAX_RANDOM_FOLD_VALUE; ++draw) {
    // One number for each of the three calls below, since a call draws even when its answer does
    // not depend on the draw.
    table.Queue({draw, draw, draw});
    EXPECT_EQ(strategy.FoldHighBet(40, 100), draw <= 7) << "draw " << draw;
    EXPECT_FALSE(strategy.FoldHighBet(30, 100)) << "draw " << draw;
    EXPECT_FALSE(strategy.FoldHighBet(40, 0)) << "draw " << draw;
    EXPECT_EQ(table.random.RemainingInts(), 0u) << "every call draws";
  }
}

struct BasicCase {
  const char* story;
  Money wallet, currentBet, asking, blind;
  std::vector<int> draws;
  PlayAction action;
  // In each case these two add up to wallet plus currentBet: chips move between the two and none
  // appear or vanish. The small call pays 120 - 20 = 100, turning 1000 and 20 into 900 and 120.
  Money walletAfter, betAfter;
  int raisesAfter;
};

class BasicPlayStrategyTest : public testing::TestWithParam<BasicCase> {};

TEST_P(BasicPlayStrategyTest, DecidesByTheDrawsAndTheSizeOfTheBet) {
  const BasicCase& c = GetParam();
  SCOPED_TRACE(c.story);
  Testing::StrategyTable table;
  table.player.SetWallet(c.wallet);
  table.player.SetCurrentBet(c.currentBet);
  // The draws have to be queued before HoldemPlay, which takes them in this order.
  table.Queue(c.draws);
  BasicPlayStrategy strategy(&table.player);

  EXPECT_EQ(strategy.HoldemPlay(BettingRound::PreFlop, table.board, c.asking, c.blind), c.action);
  EXPECT_EQ(table.player.Wallet(), c.walletAfter);
  EXPECT_EQ(table.player.CurrentBet(), c.betAfter);
  EXPECT_EQ(table.player.Raises(), c.raisesAfter);
  EXPECT_EQ(table.random.RemainingInts(), 0u) << "every scripted draw is used, and no more";
}

constexpr PlayAction FOLD = PlayAction::Fold;
constexpr PlayAction CHECK = PlayAction::Check;
constexpr PlayAction CALL = PlayAction::Call;
constexpr PlayAction RAISE = PlayAction::Raise;
constexpr PlayAction ALL_IN = PlayAction::AllIn;

// At a blind of 100, pushing 6000 is exactly 60 blinds and survives draw 0, while 6001 folds on
// draw 7. With nothing to call, a first draw of 0 or 1 folds; after a 2 or a 9, a second draw of 0
// or 2 raises and 3 or 9 checks. A raise adds one blind, so 1000 and 100 become 980 and 120. A
// wallet of 10 cannot cover a blind of 20, so it pushes after a third draw and no raise is
// counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, BasicPlayStrategyTest,
    testing::Values(BasicCase{"call of the whole wallet, draw 0", 100, 0, 100, 20, {0}, FOLD, 100, 0, 0},
                    BasicCase{"call of the whole wallet, draw 7", 100, 0, 100, 20, {7}, FOLD, 100, 0, 0},
                    BasicCase{"call of the whole wallet, draw 8", 100, 0, 100, 20, {8}, CALL, 0, 100, 0},
                    BasicCase{"call of the whole wallet, draw 9", 100, 0, 100, 20, {9}, CALL, 0, 100, 0},
                    BasicCase{"small call", 1000, 20, 120, 20, {0}, CALL, 900, 120, 0},
                    BasicCase{"all-in of 60 blinds never folds", 6000, 0, 10000, 100, {0}, ALL_IN, 0, 6000, 0},
                    BasicCase{"all-in above 60 blinds, draw 7", 6001, 0, 10000, 100, {7}, FOLD, 6001, 0, 0},
                    BasicCase{"all-in above 60 blinds, draw 8", 6001, 0, 10000, 100, {8}, ALL_IN, 0, 6001, 0},
                    BasicCase{"nothing left to push", 0, 0, 100, 20, {}, FOLD, 0, 0, 0},
                    BasicCase{"nothing to call, draw 0", 1000, 100, 100, 20, {0}, FOLD, 1000, 100, 0},
                    BasicCase{"nothing to call, draw 1", 1000, 100, 100, 20, {1}, FOLD, 1000, 100, 0},
                    BasicCase{"nothing to call, draws 2 and 3", 1000, 100, 100, 20, {2, 3}, CHECK, 1000, 100, 0},
                    BasicCase{"nothing to call, draws 9 and 9", 1000, 100, 100, 20, {9, 9}, CHECK, 1000, 100, 0},
                    BasicCase{"nothing to call, draws 2 and 2", 1000, 100, 100, 20, {2, 2}, RAISE, 980, 120, 1},
                    BasicCase{"nothing to call, draws 9 and 0", 1000, 100, 100, 20, {9, 0}, RAISE, 980, 120, 1},
                    BasicCase{"raise of the whole wallet", 20, 100, 100, 20, {2, 0}, RAISE, 0, 120, 1},
                    BasicCase{"raise above the wallet pushes", 10, 100, 100, 20, {2, 0, 0}, ALL_IN, 0, 110, 0}),
    [](const testing::TestParamInfo<BasicCase>& testCase) { return TestSupport::CaseName(testCase.param.story); });

}  // namespace
}  // namespace Brimvale
