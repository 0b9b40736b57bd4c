/*
 * Checks a strategy that weighs its cards first and turns to random draws when it has to pay to
 * stay in. Each case deals hole cards and a board, sets the player's money and raise count,
 * scripts the draws and lets HoldemPlay act once. The returned action is then compared together
 * with the wallet, bet and raise count it leaves behind. One table of cases covers the round
 * before the flop, another the rounds after it, and a last test covers a round value that has no
 * rule.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "players/CompetentPlayStrategy.h"
#include "players/StrategyTable.h"
#include "support/CaseNames.h"

namespace Brimvale {
namespace {

using Engine::Money;

constexpr PlayAction FOLD = PlayAction::Fold;
constexpr PlayAction CHECK = PlayAction::Check;
constexpr PlayAction CALL = PlayAction::Call;
constexpr PlayAction RAISE = PlayAction::Raise;
constexpr PlayAction ALL_IN = PlayAction::AllIn;

// One decision from start to finish: the cards and money before it, the scripted draws, and the
// state expected after it. The board is an empty string before the flop.
struct CompetentCase {
  const char* story;
  BettingRound round;
  const char* hole;
  const char* board;
  Money wallet, currentBet, asking, blind;
  // Raises already made by the player. The cases with a 1 here show that a hand good enough to
  // raise then only checks or calls, while a full house still pushes.
  int raises;
  // An empty list means the decision should need no random number, as with the raises and checks
  // here; calls that may turn into folds script one.
  std::vector<int> draws;
  PlayAction action;
  Money walletAfter, betAfter;
  int raisesAfter;
};

class CompetentPlayStrategyTest : public testing::TestWithParam<CompetentCase> {};

TEST_P(CompetentPlayStrategyTest, JudgesItsCards) {
  const CompetentCase& c = GetParam();
  SCOPED_TRACE(c.story);
  Testing::StrategyTable table;
  // Cards, money and draws must all be in place before HoldemPlay, which decides and bets in a
  // single step.
  table.Deal(c.hole, c.board);
  table.player.SetWallet(c.wallet);
  table.player.SetCurrentBet(c.currentBet);
  table.player.SetRaises(c.raises);
  table.Queue(c.draws);
  CompetentPlayStrategy strategy(&table.player);

  EXPECT_EQ(strategy.HoldemPlay(c.round, table.board, c.asking, c.blind), c.action);
  EXPECT_EQ(table.player.Wallet(), c.walletAfter);
  EXPECT_EQ(table.player.CurrentBet(), c.betAfter);
  EXPECT_EQ(table.player.Raises(), c.raisesAfter);
  // A leftover number would mean that the decision took another path than the case describes, even
  // if the action happens to match.
  EXPECT_EQ(table.random.RemainingInts(), 0u) << "every scripted draw is used, and no more";
}

// The rounds are named after the card that comes next, so PRE_TURN cases have three board cards,
// PRE_RIVER four and PRE_SHOWDOWN five.
constexpr BettingRound PRE_FLOP = BettingRound::PreFlop;
constexpr BettingRound PRE_TURN = BettingRound::PreTurn;
constexpr BettingRound PRE_RIVER = BettingRound::PreRiver;
constexpr BettingRound PRE_SHOWDOWN = BettingRound::PreShowdown;

// A raise pays what is missing to the asking bet plus one blind: king queen with nothing bet pays
// 40 + 40 = 80, leaving 920. When that sum is the whole wallet, as with 80 chips, the action is
// AllIn and the raise count stays at 0. Calling with the whole wallet is also AllIn. The high call
// asks 400 of 1000, four tenths, and folds on draw 7, while 100 of 1000 is called on draw 0.
INSTANTIATE_TEST_SUITE_P(
    PreFlop, CompetentPlayStrategyTest,
    testing::Values(
        CompetentCase{"king queen raises one blind", PRE_FLOP, "Ks Qh", "", 1000, 0, 40, 40, 0, {}, RAISE, 920, 80, 1},
        CompetentCase{"ace king raises", PRE_FLOP, "Ac Kd", "", 1000, 40, 40, 40, 0, {}, RAISE, 960, 80, 1},
        CompetentCase{"queens raise", PRE_FLOP, "Qc Qd", "", 1000, 40, 40, 40, 0, {}, RAISE, 960, 80, 1},
        CompetentCase{"any pair raises", PRE_FLOP, "2c 2d", "", 1000, 40, 40, 40, 0, {}, RAISE, 960, 80, 1},
        CompetentCase{"ace jack only checks", PRE_FLOP, "As Jh", "", 1000, 40, 40, 40, 0, {}, CHECK, 1000, 40, 0},
        CompetentCase{"ace jack calls", PRE_FLOP, "As Jh", "", 1000, 0, 100, 40, 0, {0}, CALL, 900, 100, 0},
        CompetentCase{"ace jack folds a high call", PRE_FLOP, "As Jh", "", 1000, 0, 400, 40, 0, {7}, FOLD, 1000, 0, 0},
        CompetentCase{"raised already: checks", PRE_FLOP, "Ks Qh", "", 920, 80, 80, 40, 1, {}, CHECK, 920, 80, 1},
        CompetentCase{"raised already: calls", PRE_FLOP, "Ks Qh", "", 920, 80, 160, 40, 1, {0}, CALL, 840, 160, 1},
        CompetentCase{
            "a raise of the whole wallet is an all-in", PRE_FLOP, "As Ah", "", 80, 0, 40, 40, 0, {}, ALL_IN, 0, 80, 0},
        CompetentCase{
            "a call of the whole wallet may push", PRE_FLOP, "As Jh", "", 100, 0, 100, 20, 0, {0}, ALL_IN, 0, 100, 0},
        CompetentCase{"a call of the whole wallet may fold",
                      PRE_FLOP,
                      "As Jh",
                      "",
                      6001,
                      0,
                      6001,
                      100,
                      0,
                      {3},
                      FOLD,
                      6001,
                      0,
                      0}),
    [](const testing::TestParamInfo<CompetentCase>& testCase) { return TestSupport::CaseName(testCase.param.story); });

// Strength decides the action: a flush or full house pushes everything even with nothing to call,
// two pair, trips or a straight raise once, a single pair checks or calls, and a high card folds
// to a bet without drawing. The straight has raised before, so it pays only 160 - 80 = 80 and its
// count stays at 1. In the last case the bet of 100 already matches the asking bet, so checking is
// free.
INSTANTIATE_TEST_SUITE_P(
    AfterTheFlop, CompetentPlayStrategyTest,
    testing::Values(
        CompetentCase{"flush on the flop", PRE_TURN, "2h 7h", "Ah Kh 4h", 1000, 0, 0, 40, 0, {}, ALL_IN, 0, 1000, 0},
        CompetentCase{
            "flush on the turn", PRE_RIVER, "2h 7h", "Ah Kh 4c 9h", 1000, 0, 0, 40, 0, {}, ALL_IN, 0, 1000, 0},
        CompetentCase{"full house on the river",
                      PRE_SHOWDOWN,
                      "As Ad",
                      "Ah Kh Kc 2d 9s",
                      1000,
                      0,
                      0,
                      40,
                      1,
                      {},
                      ALL_IN,
                      0,
                      1000,
                      1},
        CompetentCase{"two pair raises", PRE_TURN, "As Kd", "Ah Kh 4c", 1000, 0, 40, 40, 0, {}, RAISE, 920, 80, 1},
        CompetentCase{"a straight raised already calls",
                      PRE_RIVER,
                      "Qs Jd",
                      "Ah Kh Tc 2d",
                      1000,
                      80,
                      160,
                      40,
                      1,
                      {0},
                      CALL,
                      920,
                      160,
                      1},
        CompetentCase{
            "trips raise", PRE_SHOWDOWN, "4s 4d", "Ah Kh 4c 2d 9s", 1000, 0, 40, 40, 0, {}, RAISE, 920, 80, 1},
        CompetentCase{"a pair calls", PRE_TURN, "As 7d", "Ah Kh 4c", 1000, 0, 100, 40, 0, {0}, CALL, 900, 100, 0},
        CompetentCase{"a pair checks", PRE_RIVER, "As 7d", "Ah Kh 4c 9s", 1000, 0, 0, 40, 0, {}, CHECK, 1000, 0, 0},
        CompetentCase{
            "high card folds to a bet", PRE_TURN, "2s 7d", "Ah Kh 4c", 1000, 0, 100, 40, 0, {}, FOLD, 1000, 0, 0},
        CompetentCase{"high card checks",
                      PRE_SHOWDOWN,
                      "2s 7d",
                      "Ah Kh 4c 9s Jc",
                      1000,
                      100,
                      100,
                      40,
                      0,
                      {},
                      CHECK,
                      1000,
                      100,
                      0}),
    [](const testing::TestParamInfo<CompetentCase>& testCase) { return TestSupport::CaseName(testCase.param.story); });

TEST(CompetentPlayStrategyErrorTest, ABettingRoundOutsideTheEnumerationIsNotImplemented) {
  Testing::StrategyTable table;
  table.Deal("As Jh");
  CompetentPlayStrategy strategy(&table.player);
  try {
    // The cast gives a value with no named round behind it, and the message must carry that
    // number.
    strategy.HoldemPlay(static_cast<BettingRound>(4), table.board, 0, 40);
    // Reached only if nothing was thrown; without it the test would pass silently in that case.
    FAIL() << "expected an error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "The following BettingRound is currently not implemented: 4");
  }
}

}  // namespace
}  // namespace Brimvale
