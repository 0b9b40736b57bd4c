#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "ranking/HandCards.h"
#include "ranking/PokerHandRanker.h"
#include "support/CaseNames.h"

namespace Brimvale {
namespace {

using Testing::Cards;
using Testing::CardsOf;
using Testing::RankFive;
using Testing::RanksOf;

struct WorkedValue {
  const char* cards;
  PokerHandRank handRank;
  std::int32_t rankValue;
};

// The hands of the worked-value table, best first; "one suit" hands in spades.
const WorkedValue WORKED_VALUES[] = {
    {"As Ks Qs Js Ts", PokerHandRank::RoyalFlush, 7200000},
    {"Ks Qs Js Ts 9s", PokerHandRank::StraightFlush, 6934641},
    {"6s 5s 4s 3s 2s", PokerHandRank::StraightFlush, 6645044},
    {"As 2s 3s 4s 5s", PokerHandRank::StraightFlush, 6603673},
    {"As Ah Ad Ac Ks", PokerHandRank::FourOfAKind, 6179193},
    {"2s 2h 2d 2c 3s", PokerHandRank::FourOfAKind, 5682743},
    {"As Ah Ad Ks Kh", PokerHandRank::FullHouse, 5379179},
    {"Ks Kh Kd 2s 2h", PokerHandRank::FullHouse, 5337658},
    {"2s 2h 2d 3s 3h", PokerHandRank::FullHouse, 4882757},
    {"As Ks Qs Js 9s", PokerHandRank::Flush, 4576011},
    {"7s 5s 4s 3s 2s", PokerHandRank::Flush, 4283460},
    {"As Kh Qd Jc Ts", PokerHandRank::Straight, 3776012},
    {"6s 5h 4d 3c 2s", PokerHandRank::Straight, 3445044},
    {"Ah 2s 3d 4c 5s", PokerHandRank::Straight, 3403673},
    {"As Ah Ad Ks Qh", PokerHandRank::ThreeOfAKind, 2979178},
    {"2s 2h 2d 4s 3h", PokerHandRank::ThreeOfAKind, 2482771},
    {"As Ah Ks Kh Qd", PokerHandRank::TwoPair, 2178982},
    {"3s 3h 2s 2h 4d", PokerHandRank::TwoPair, 1723904},
    {"As Ah Ks Qd Jc", PokerHandRank::Pair, 1378967},
    {"2s 2h 5s 4d 3c", PokerHandRank::Pair, 883359},
    {"As Kh Qd Jc 9s", PokerHandRank::HighCard, 576011},
    {"7s 5h 4d 3c 2s", PokerHandRank::HighCard, 283460},
};

class WorkedValueTest : public testing::TestWithParam<WorkedValue> {};

// Every order the five cards can be given in yields the same category and value.
TEST_P(WorkedValueTest, EveryOrderOfTheCardsGivesTheWorkedValue) {
  std::vector<PlainCard> cards = Cards(GetParam().cards);
  std::array<int, 5> order = {0, 1, 2, 3, 4};
  int orders = 0;
  do {
    const PokerHandRanker hand(cards[order[0]], cards[order[1]], cards[order[2]], cards[order[3]], cards[order[4]]);
    ASSERT_EQ(hand.HandRank(), GetParam().handRank) << GetParam().cards;
    ASSERT_EQ(hand.RankValue(), GetParam().rankValue) << GetParam().cards;
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 120);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedValueTest, testing::ValuesIn(WORKED_VALUES),
                         [](const testing::TestParamInfo<WorkedValue>& testCase) {
                           return TestSupport::CaseName(testCase.param.cards);
                         });

TEST(PokerHandRankerTest, WorkedValuesDecreaseStrictlyInTableOrder) {
  for (std::size_t i = 1; i < std::size(WORKED_VALUES); ++i) {
    EXPECT_GT(WORKED_VALUES[i - 1].rankValue, WORKED_VALUES[i].rankValue) << WORKED_VALUES[i].cards;
  }
}

TEST(PokerHandRankerTest, TheFourRoyalFlushesAreWorthTheSame) {
  for (const char* text : {"As Ks Qs Js Ts", "Th Jh Qh Kh Ah", "Qd Ad Td Kd Jd", "Jc Tc Kc Ac Qc"}) {
    std::vector<PlainCard> cards = Cards(text);
    const PokerHandRanker hand = RankFive(cards);
    EXPECT_EQ(hand.HandRank(), PokerHandRank::RoyalFlush) << text;
    EXPECT_EQ(hand.RankValue(), PokerHandRanker::BASE_VALUE_ROYAL_FLUSH) << text;
  }
}

struct Comparison {
  const char* better;
  const char* worse;
};

class ComparisonTest : public testing::TestWithParam<Comparison> {};

TEST_P(ComparisonTest, TheBetterHandHasTheGreaterValue) {
  std::vector<PlainCard> better = Cards(GetParam().better);
  std::vector<PlainCard> worse = Cards(GetParam().worse);
  const PokerHandRanker betterHand = RankFive(better);
  const PokerHandRanker worseHand = RankFive(worse);
  EXPECT_GT(betterHand.RankValue(), worseHand.RankValue());
  EXPECT_LT(betterHand.CompareTo(worseHand), 0);
  EXPECT_GT(worseHand.CompareTo(betterHand), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ComparisonTest,
    testing::Values(Comparison{"As Ks Qs Js Ts", "Ks Qs Js Ts 9s"},   // royal over the king-high straight flush
                    Comparison{"6h 5h 4h 3h 2h", "Ah 2h 3h 4h 5h"},   // the wheel is the lowest straight flush
                    Comparison{"6h 5c 4h 3h 2h", "Ah 2c 3h 4h 5h"},   // and the lowest straight
                    Comparison{"Ah 2c 3h 4h 5h", "As Ah Ad Ks Qh"},   // above every three of a kind
                    Comparison{"As Ah 2c 3d 4h", "Ks Kh Qc Jd 9h"},   // aces over kings whatever the kickers
                    Comparison{"As Ah Kc Qd Jh", "Ac Ad Kh Qs Th"},   // the last kicker decides
                    Comparison{"Ts Th 9c 9d 2h", "Tc Td 8h 8s Ah"},   // the second pair before the kicker
                    Comparison{"3s 3h 3c 2d 2h", "2s 2c 2d As Ah"}),  // trips before the pair of a full house
    [](const testing::TestParamInfo<Comparison>& testCase) {
      return TestSupport::CaseName(std::string(testCase.param.better) + " over " + testCase.param.worse);
    });

TEST(PokerHandRankerTest, TheSameRanksInOtherSuitsAreASplit) {
  std::vector<PlainCard> first = Cards("As Kh Qd Jc 9s");
  std::vector<PlainCard> second = Cards("Ah Ks Qc Jd 9h");
  EXPECT_EQ(RankFive(first).CompareTo(RankFive(second)), 0);
  std::vector<PlainCard> twoPair = Cards("9s 9h 4c 4d Kh");
  std::vector<PlainCard> sameTwoPair = Cards("Kc 4h 9c 4s 9d");
  EXPECT_EQ(RankFive(twoPair).RankValue(), RankFive(sameTwoPair).RankValue());
}

struct CardOrder {
  const char* cards;
  const char* ranks;  // Card1 to Card5
};

class CardOrderTest : public testing::TestWithParam<CardOrder> {};

TEST_P(CardOrderTest, LargerGroupsFirstThenHigherValuesKickersLast) {
  std::vector<PlainCard> cards = Cards(GetParam().cards);
  EXPECT_EQ(RanksOf(RankFive(cards)), GetParam().ranks);
}

INSTANTIATE_TEST_SUITE_P(Hands, CardOrderTest,
                         testing::Values(CardOrder{"Ts Ah Th Ad Ac", "AAATT"}, CardOrder{"Kc Ts Ah Th As", "AATTK"},
                                         CardOrder{"9s 7c 9d 9h 9c", "99997"}, CardOrder{"2s Kh 2d 7c Ah", "22AK7"},
                                         CardOrder{"3d 3h 3s Kc 8h", "333K8"}, CardOrder{"4c 5d 2h Ah 3s", "A5432"},
                                         CardOrder{"9h Th Jh Kh Qh", "KQJT9"}, CardOrder{"2h 9d 5c Jh 7s", "J9752"}),
                         [](const testing::TestParamInfo<CardOrder>& testCase) {
                           return TestSupport::CaseName(testCase.param.cards);
                         });

TEST(PokerHandRankerTest, TheTextFormShowsTheWorkingValuesInCardOrder) {
  std::vector<PlainCard> wheel = Cards("5h 3d Ac 2c 4s");
  EXPECT_EQ(RankFive(wheel).GetStringRepresentation(),
            "Straight 3403673 Clubs-Ace(14) Hearts-Five(5) Spades-Four(4) Diamonds-Three(3) Clubs-Two(2) ");
}

struct RepeatedCard {
  const char* cards;
  const char* message;
};

class RepeatedCardTest : public testing::TestWithParam<RepeatedCard> {};

TEST_P(RepeatedCardTest, ACardGivenTwiceIsRefusedWithTheHandAsGiven) {
  std::vector<PlainCard> cards = Cards(GetParam().cards);
  try {
    RankFive(cards);
    FAIL() << "no error for " << GetParam().cards;
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, RepeatedCardTest,
    testing::Values(
        RepeatedCard{"As As 2h 3h 4h",
                     "Cards can not repeat in a poker hand. The following card is duplicated: Spades-Ace in the "
                     "following hand HighCard 0 Spades-Ace(1) Spades-Ace(1) Hearts-Two(2) Hearts-Three(3) "
                     "Hearts-Four(4) "},
        RepeatedCard{"Kd 7c Jh 9s 7c",
                     "Cards can not repeat in a poker hand. The following card is duplicated: Clubs-Seven in the "
                     "following hand HighCard 0 Diamonds-King(13) Clubs-Seven(7) Hearts-Jack(11) Spades-Nine(9) "
                     "Clubs-Seven(7) "}),
    [](const testing::TestParamInfo<RepeatedCard>& testCase) { return TestSupport::CaseName(testCase.param.cards); });

TEST(PokerHandRankerTest, TheSameCardObjectTwiceIsRefusedToo) {
  PlainCard ace(Suit::Hearts, Rank::Ace);
  PlainCard two(Suit::Hearts, Rank::Two);
  PlainCard three(Suit::Hearts, Rank::Three);
  PlainCard four(Suit::Hearts, Rank::Four);
  EXPECT_THROW(PokerHandRanker(ace, two, three, four, ace), std::invalid_argument);
}

}  // namespace
}  // namespace Brimvale
