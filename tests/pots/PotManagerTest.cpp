#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/money/CurrencyFormat.h"
#include "pots/PotManager.h"
#include "pots/PotTable.h"

namespace Brimvale {
namespace {

using Engine::Money;
using Testing::PotTable;
constexpr PlayAction FOLD = PlayAction::Fold;
constexpr PlayAction CHECK = PlayAction::Check;
constexpr PlayAction CALL = PlayAction::Call;
constexpr PlayAction RAISE = PlayAction::Raise;
constexpr PlayAction ALL_IN = PlayAction::AllIn;

class PotManagerTest : public testing::Test {
 protected:
  // Only the players of the example play the hand.
  void Seat(int players) { table = PotTable(players); }

  // The table's part after each betting round: the manager takes the bets.
  void TakeBets(std::initializer_list<PotTable::Move> moves) {
    table.Round(moves);
    table.TakeBets(manager);
  }

  std::vector<Money> Amounts() const {
    std::vector<Money> amounts;
    for (const auto& pot : manager.Pots()) amounts.push_back(pot->Amount());
    return amounts;
  }

  // The all-in players each pot records, as "C|B|D|".
  std::string Recorded() const {
    std::string recorded;
    for (const auto& pot : manager.Pots()) recorded += table.NamesOf(pot->AllInPlayers()) + "|";
    return recorded;
  }

  // Who competed for each pot at the showdown (winners and losers, in letter order), as "ABCDE|ABDE|".
  std::string Competitors() const {
    std::string competitors;
    for (const auto& pot : manager.Pots()) {
      std::vector<IPlayer*> judged;
      for (const auto& winner : pot->Winners()) judged.push_back(winner->Player());
      for (const auto& loser : pot->Lossers()) judged.push_back(loser->Player());
      std::string names = table.NamesOf(judged);
      std::sort(names.begin(), names.end());
      competitors += names + "|";
    }
    return competitors;
  }

  std::string Marked() const {
    std::string marked;
    for (IPlayer* player : table.Playing())
      if (player->PreviouslyPlayedAllIn()) marked += table.NamesOf({player});
    return marked;
  }

  bool EveryBetTaken() const {
    const auto players = table.Playing();
    return std::all_of(players.begin(), players.end(), [](IPlayer* player) { return player->CurrentBet() == 0; });
  }

  PotTable table{5};
  PotManager manager;
};

TEST_F(PotManagerTest, StartsAndRestartsWithOneEmptyMainPot) {
  Seat(3);
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(manager.Pots().size(), 1u);
    EXPECT_EQ(&manager.CurrentPot(), manager.Pots()[0].get());
    EXPECT_EQ(manager.CurrentPot().Amount(), Money(0));
    EXPECT_TRUE(manager.CurrentPot().AllInPlayers().empty());
    EXPECT_FALSE(manager.HasSidePots());
    TakeBets({{'A', 250, RAISE}, {'B', 100, ALL_IN}, {'C', 250, CALL}});
    table.NewHand(manager);
  }
}

TEST_F(PotManagerTest, WithoutAllInsEveryBetGoesIntoTheMainPot) {
  Seat(3);
  TakeBets({{'A', 100, RAISE}, {'B', 50, FOLD}, {'C', 100, CALL}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{250}));
  EXPECT_TRUE(EveryBetTaken());
  EXPECT_EQ(Marked(), "");
}

TEST_F(PotManagerTest, FourRoundsWithoutAllInsKeepOnePot) {
  Seat(3);
  TakeBets({{'A', 100, RAISE}, {'B', 100, CALL}, {'C', 100, CALL}});
  TakeBets({{'A', 0, CHECK}, {'B', 0, CHECK}, {'C', 0, CHECK}});
  TakeBets({{'A', 100, RAISE}, {'B', 0, FOLD}, {'C', 100, CALL}});
  TakeBets({{'A', Money::Parse("200.1"), RAISE}, {'C', Money::Parse("200.1"), CALL}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{Money::Parse("900.2")}));
}

TEST_F(PotManagerTest, OneAllInBelowTheOthersClosesTheMainPot) {
  Seat(3);
  TakeBets({{'A', 200, RAISE}, {'B', 50, ALL_IN}, {'C', 200, CALL}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{150, 300}));
  EXPECT_EQ(Recorded(), "B||");
  EXPECT_EQ(Marked(), "B");
  EXPECT_TRUE(manager.HasSidePots());
}

TEST_F(PotManagerTest, EqualAllInsCloseOnePotTogether) {
  TakeBets({{'A', 250, RAISE}, {'B', 150, ALL_IN}, {'C', 150, ALL_IN}, {'D', 150, ALL_IN}, {'E', 250, CALL}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{750, 200}));
  EXPECT_EQ(Recorded(), "BCD||");
}

TEST_F(PotManagerTest, OneLevelPerAllInAmountSmallestFirst) {
  TakeBets({{'A', 250, RAISE}, {'B', 100, ALL_IN}, {'C', 50, ALL_IN}, {'D', 150, ALL_IN}, {'E', 250, CALL}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{250, 200, 150, 200}));
  EXPECT_EQ(Recorded(), "C|B|D||");
  EXPECT_EQ(Marked(), "BCD");
  EXPECT_TRUE(EveryBetTaken());
  EXPECT_EQ(manager.TotalAmount(), Money(800));
  EXPECT_EQ(manager.TotalAmountText(), Engine::CurrencyFormat::Format(800));

  table.Showdown(manager, table.Deal("2c 7d 9h Jd Ks", {"As Ah", "Ac Ad", "Qh Qd", "Kh Kd", "Th Tc"}));
  EXPECT_EQ(Competitors(), "ABCDE|ABDE|ADE|AE|");
}

TEST_F(PotManagerTest, EveryoneAllInForDifferentAmounts) {
  TakeBets({{'A', 200, ALL_IN}, {'B', 100, ALL_IN}, {'C', 50, ALL_IN}, {'D', 150, ALL_IN}, {'E', 250, ALL_IN}});
  table.TakeBets(manager);  // a second taking adds nothing and opens no pot
  EXPECT_EQ(Amounts(), (std::vector<Money>{250, 200, 150, 100, 50, 0}));
  EXPECT_EQ(Recorded(), "C|B|D|A|E||");
  EXPECT_EQ(Marked(), "ABCDE");
  EXPECT_TRUE(EveryBetTaken());
}

TEST_F(PotManagerTest, AllInsAcrossBettingRounds) {
  TakeBets({{'A', 200, RAISE}, {'B', 50, ALL_IN}, {'C', 200, CALL}, {'D', 200, CALL}, {'E', 200, CALL}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{250, 600}));
  TakeBets({{'A', 0, CHECK}, {'C', 0, CHECK}, {'D', 0, CHECK}, {'E', 0, CHECK}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{250, 600}));
  TakeBets({{'A', 50, RAISE}, {'C', 50, CALL}, {'D', 50, CALL}, {'E', 0, FOLD}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{250, 750}));
  TakeBets({{'A', 200, RAISE}, {'C', 50, ALL_IN}, {'D', 100, ALL_IN}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{250, 900, 100, 100}));
  EXPECT_EQ(Recorded(), "B|C|D||");
}

TEST_F(PotManagerTest, ShowdownPaysEachPotToItsBestHandNewestFirst) {
  TakeBets({{'A', 100, ALL_IN}, {'B', 200, ALL_IN}, {'C', 300, ALL_IN}, {'D', 400, CALL}, {'E', 400, CALL}});
  ASSERT_EQ(Amounts(), (std::vector<Money>{500, 400, 300, 200}));

  table.Showdown(manager, table.Deal("Ad As Ac 2s 3s", {"Ah Jc", "Kh 2c", "Qh 4c", "Tc 9d", "Jh 4d"}));

  const std::vector<std::string> winners = {"A", "B", "C", "E"};
  const std::vector<Money> won = {500, 400, 300, 200};
  for (std::size_t i = 0; i < manager.Pots().size(); ++i) {
    const IPot& pot = *manager.Pots()[i];
    ASSERT_EQ(pot.Winners().size(), 1u) << "pot " << i;
    EXPECT_EQ(table.NamesOf({pot.Winners()[0]->Player()}), winners[i]) << "pot " << i;
    EXPECT_EQ(pot.Winners()[0]->Amount(), won[i]) << "pot " << i;
    EXPECT_EQ(pot.Amount(), Money(0)) << "pot " << i;
  }
  EXPECT_EQ(Competitors(), "ABCDE|BCDE|CDE|DE|");
  const std::vector<Money> wallets = {500, 400, 300, 0, 200};
  for (char name = 'A'; name <= 'E'; ++name) EXPECT_EQ(table[name].Wallet(), wallets[name - 'A']) << name;
}

// A folded bet is cut into the levels like any other, so the short all-in wins only what it matched.
TEST_F(PotManagerTest, AFoldedBetAboveTheFirstLevelGoesOnToTheLaterPots) {
  Seat(4);
  TakeBets({{'A', 500, RAISE}, {'B', 500, CALL}, {'C', 50, ALL_IN}, {'D', 200, FOLD}});
  EXPECT_EQ(Amounts(), (std::vector<Money>{200, 1050}));
  EXPECT_EQ(Recorded(), "C||");
}

// An all-in with nothing left to bet competes for the pots that already exist, and for no later one.
TEST_F(PotManagerTest, AnAllInForNothingCompetesOnlyForTheEarlierPots) {
  Seat(4);
  TakeBets({{'A', 100, RAISE}, {'B', 100, CALL}, {'C', 100, CALL}, {'D', 100, CALL}});
  TakeBets({{'A', 200, RAISE}, {'B', 200, CALL}, {'C', 0, ALL_IN}, {'D', 50, ALL_IN}});

  EXPECT_EQ(Amounts(), (std::vector<Money>{400, 150, 300}));
  EXPECT_EQ(Recorded(), "C|D||");
  EXPECT_EQ(Marked(), "CD");
  EXPECT_TRUE(manager.HasSidePots());

  // C holds the best hand, D the second best.
  table.Showdown(manager, table.Deal("2c 7d 9h Jd Ks", {"3h 4h", "5c 6c", "Ah Ac", "Qh Qd"}));
  EXPECT_EQ(Competitors(), "ABCD|ABD|AB|");
  EXPECT_EQ(table['C'].Wallet(), Money(400));
  EXPECT_EQ(table['D'].Wallet(), Money(150));
}

// Chips of players who folded, in a pot nobody may compete for, go back to them.
TEST_F(PotManagerTest, APotNobodyMayWinReturnsToWhoPutItIn) {
  Seat(3);
  TakeBets({{'A', 100, RAISE}, {'B', 0, FOLD}, {'C', 50, ALL_IN}});
  ASSERT_EQ(Amounts(), (std::vector<Money>{100, 50}));
  TakeBets({{'A', 0, FOLD}});

  table.Showdown(manager, table.Deal("2c 7d 9h Jd Ks", {"3h 4h", "5c 6c", "Ah Ac"}));

  EXPECT_EQ(table['A'].Wallet(), Money(50));
  EXPECT_EQ(table['C'].Wallet(), Money(100));
  EXPECT_EQ(manager.TotalAmount(), Money(0));
  EXPECT_TRUE(manager.Pots()[1]->Winners().empty());
}

}  // namespace
}  // namespace Brimvale
