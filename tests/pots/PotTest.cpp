#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/money/CurrencyFormat.h"
#include "pots/Pot.h"
#include "pots/PotTable.h"
#include "support/CaseNames.h"

namespace Brimvale {
namespace {

using Engine::Money;
using Testing::PotTable;

TEST(PotTest, ANewPotIsEmpty) {
  Pot pot;
  EXPECT_EQ(pot.Amount(), Money(0));
  EXPECT_TRUE(pot.AllInPlayers().empty());
  EXPECT_TRUE(pot.Winners().empty());
  EXPECT_TRUE(pot.Lossers().empty());
}

TEST(PotTest, TheBestHandTakesTheWholePot) {
  PotTable table(3);
  const ICommunityCards& board = table.Deal("Ad Js 4d Ks Ts", {"Ah Jc", "2h 3c", "4h 5c"});
  Pot pot;
  pot.SetAmount(300);

  pot.DetermineWinnersAndLossers(board, table.Playing());

  ASSERT_EQ(pot.Winners().size(), 1u);
  const IWinner& winner = *pot.Winners()[0];
  EXPECT_EQ(winner.Player(), &table['A']);
  EXPECT_EQ(winner.Amount(), Money(300));
  EXPECT_EQ(winner.AmountText(), Engine::CurrencyFormat::Format(300));
  EXPECT_EQ(winner.WinningHand().HandRank(), PokerHandRank::TwoPair);
  ASSERT_EQ(pot.Lossers().size(), 2u);
  std::vector<IPlayer*> losers = {pot.Lossers()[0]->Player(), pot.Lossers()[1]->Player()};
  // Best first: C pairs the board's four, B has only ace high.
  EXPECT_EQ(losers, (std::vector<IPlayer*>{&table['C'], &table['B']}));
  EXPECT_EQ(pot.Lossers()[0]->WinningHand().HandRank(), PokerHandRank::Pair);
  EXPECT_EQ(pot.Lossers()[1]->WinningHand().HandRank(), PokerHandRank::HighCard);
  EXPECT_EQ(pot.Amount(), Money(0));
  EXPECT_EQ(table['A'].Wallet(), Money(300));
  EXPECT_EQ(table['B'].Wallet(), Money(0));
  EXPECT_EQ(table['C'].Wallet(), Money(0));
}

TEST(PotTest, EqualBestHandsShareThePot) {
  PotTable table(4);
  const ICommunityCards& board = table.Deal("Ad Js 4d Ks Ts", {"Ah Jc", "2h 3c", "4h 5c", "Ac Jd"});
  Pot pot;
  pot.SetAmount(400);

  pot.DetermineWinnersAndLossers(board, table.Playing());

  ASSERT_EQ(pot.Winners().size(), 2u);
  for (const auto& winner : pot.Winners()) {
    EXPECT_EQ(winner->Amount(), Money(200));
    EXPECT_EQ(winner->WinningHand().HandRank(), PokerHandRank::TwoPair);
  }
  EXPECT_EQ(table['A'].Wallet(), Money(200));
  EXPECT_EQ(table['D'].Wallet(), Money(200));
  EXPECT_EQ(pot.Lossers().size(), 2u);
}

// The board is a royal flush, so every competitor holds the same hand.
struct SplitCase {
  const char* amount;
  int winners;
  std::vector<const char*> shares;
};

class PotSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(PotSplitTest, WholeChipSharesWithTheRemainderToTheFirstWinner) {
  const SplitCase& split = GetParam();
  PotTable table(split.winners);
  const std::vector<std::string> holes = {"2h 3c", "4h 5c", "6h 7c"};
  const ICommunityCards& board =
      table.Deal("As Ks Qs Js Ts", std::vector<std::string>(holes.begin(), holes.begin() + split.winners));
  Pot pot;
  pot.SetAmount(Money::Parse(split.amount));

  pot.DetermineWinnersAndLossers(board, table.Playing());

  ASSERT_EQ(pot.Winners().size(), split.shares.size());
  for (std::size_t i = 0; i < split.shares.size(); ++i) {
    EXPECT_EQ(pot.Winners()[i]->Amount(), Money::Parse(split.shares[i])) << "winner " << i;
    EXPECT_EQ(pot.Winners()[i]->Player()->Wallet(), Money::Parse(split.shares[i])) << "winner " << i;
  }
  EXPECT_TRUE(pot.Lossers().empty());
}

INSTANTIATE_TEST_SUITE_P(Splits, PotSplitTest,
                         testing::Values(SplitCase{"300", 1, {"300"}}, SplitCase{"400", 2, {"200", "200"}},
                                         SplitCase{"100", 3, {"34", "33", "33"}},
                                         SplitCase{"100.5", 2, {"50.5", "50"}}),
                         [](const testing::TestParamInfo<SplitCase>& testCase) {
                           return TestSupport::CaseName(std::string(testCase.param.amount) + " among " +
                                                        std::to_string(testCase.param.winners));
                         });

TEST(PotTest, NobodyToCompeteEmptiesThePotWithoutPayingAnybody) {
  PotTable table(1);
  const ICommunityCards& board = table.Deal("Ad Js 4d Ks Ts", {"Ah Jc"});
  Pot pot;
  pot.SetAmount(300);
  pot.DetermineWinnersAndLossers(board, table.Playing());
  pot.SetAmount(150);

  pot.DetermineWinnersAndLossers(board, {});

  EXPECT_TRUE(pot.Winners().empty());
  EXPECT_TRUE(pot.Lossers().empty());
  EXPECT_EQ(pot.Amount(), Money(0));
  EXPECT_EQ(table['A'].Wallet(), Money(300));
}

}  // namespace
}  // namespace Brimvale
