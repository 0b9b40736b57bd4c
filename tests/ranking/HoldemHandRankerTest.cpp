#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "ranking/HandCards.h"
#include "ranking/HoldemHandRanker.h"
#include "support/CaseNames.h"

namespace Brimvale {
namespace {

using Testing::Cards;
using Testing::CardsOf;
using Testing::RanksOf;

PokerHandRanker BestOfSeven(HoldemHandRanker& ranker, std::vector<PlainCard>& c) {
  return ranker.GetBestHandWithSevenCards(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
}

PokerHandRanker BestOfSix(HoldemHandRanker& ranker, std::vector<PlainCard>& c) {
  return ranker.GetBestHandWithSixCards(c[0], c[1], c[2], c[3], c[4], c[5]);
}

struct Deal {
  const char* cards;  // the board in dealing order, then the two hole cards
  PokerHandRank handRank;
  const char* best;  // the five cards in order, or only their ranks where equal ranks may come either way
};

class BestHandTest : public testing::TestWithParam<Deal> {};

TEST_P(BestHandTest, FindsTheBestFiveInRankerOrder) {
  std::vector<PlainCard> cards = Cards(GetParam().cards);
  HoldemHandRanker ranker;
  const PokerHandRanker best = cards.size() == 7 ? BestOfSeven(ranker, cards) : BestOfSix(ranker, cards);
  EXPECT_EQ(best.HandRank(), GetParam().handRank);
  const std::string expected = GetParam().best;
  EXPECT_EQ(expected.size() == 5 ? RanksOf(best) : CardsOf(best), expected);
}

INSTANTIATE_TEST_SUITE_P(Deals, BestHandTest,
                         testing::Values(Deal{"Jd 9d Ad Ac Kd Qd Td", PokerHandRank::RoyalFlush, "Ad Kd Qd Jd Td"},
                                         Deal{"Jd 9d Ad Ac 8d Qd Td", PokerHandRank::StraightFlush, "Qd Jd Td 9d 8d"},
                                         Deal{"Tc Ts Ad Ac Ah Th Td", PokerHandRank::FourOfAKind, "TTTTA"},
                                         Deal{"Tc Ts Ac Ah Th Td", PokerHandRank::FourOfAKind, "TTTTA"},
                                         Deal{"Tc Ts Ad Ac Th Ah Jd", PokerHandRank::FullHouse, "AAATT"},
                                         Deal{"Jd 8d Ah Ac Kd Qd Td", PokerHandRank::Flush, "Kd Qd Jd Td 8d"},
                                         Deal{"Jd 8s Ah Tc Kd Qd 7s", PokerHandRank::Straight, "Ah Kd Qd Jd Tc"},
                                         Deal{"Jd Ah Tc Kd Qd 7s", PokerHandRank::Straight, "Ah Kd Qd Jd Tc"},
                                         Deal{"Tc Ts Ad Kd Jd 8s Th", PokerHandRank::ThreeOfAKind, "TTTAK"},
                                         Deal{"Tc Kd Ah 8h 8s Ts Ad", PokerHandRank::TwoPair, "AATTK"},
                                         Deal{"Tc Kd 7s Jd 8s Ts Qd", PokerHandRank::Pair, "TTKQJ"},
                                         Deal{"7s Kd Jd 8s 9d Ah Qd", PokerHandRank::HighCard, "Ah Kd Qd Jd 9d"},
                                         // The ace plays low only where that makes the wheel.
                                         Deal{"2c 3d 4h 9s Kc Ad 5s", PokerHandRank::Straight, "Ad 5s 4h 3d 2c"},
                                         Deal{"2h 3h 4h 9s Kc Ah 5h", PokerHandRank::StraightFlush, "Ah 5h 4h 3h 2h"},
                                         Deal{"2h 3h 4h 6h Kc Ah 5h", PokerHandRank::StraightFlush, "6h 5h 4h 3h 2h"},
                                         // The best flush of six cards of one suit; the best two of three pairs.
                                         Deal{"2h 9h 4h 6h Kh Qh 5c", PokerHandRank::Flush, "Kh Qh 9h 6h 4h"},
                                         Deal{"9s 9h 4c 4d Kh Ks 2c", PokerHandRank::TwoPair, "KK994"},
                                         Deal{"7s 7h 7c 4d 4h 4s Ac", PokerHandRank::FullHouse, "77744"}),
                         [](const testing::TestParamInfo<Deal>& testCase) {
                           return TestSupport::CaseName(testCase.param.cards);
                         });

TEST(HoldemHandRankerTest, ABoardTheHoleCardsCannotImproveIsReturnedAsItIs) {
  std::vector<PlainCard> cards = Cards("5c 6d 7h 8s 9c 9d 2h");
  HoldemHandRanker ranker;
  const PokerHandRanker best = BestOfSeven(ranker, cards);
  EXPECT_EQ(best.HandRank(), PokerHandRank::Straight);
  // The board's own nine, not the hole nine of the same value.
  const ICard* expected[] = {&cards[4], &cards[3], &cards[2], &cards[1], &cards[0]};
  const ICard* found[] = {&best.Card1(), &best.Card2(), &best.Card3(), &best.Card4(), &best.Card5()};
  EXPECT_TRUE(std::equal(std::begin(found), std::end(found), std::begin(expected)));
}

TEST(HoldemHandRankerTest, AmongEqualHandsTheFirstCombinationWins) {
  HoldemHandRanker ranker;
  // The kicker four is on the board and in the hand: the board's comes first.
  std::vector<PlainCard> twoPair = Cards("Kc 7d 7h 4s 2c Kd 4d");
  EXPECT_EQ(CardsOf(BestOfSeven(ranker, twoPair)), "Kc Kd 7d 7h 4s");
  // Three sevens on the board for the pair of a full house: the first two.
  std::vector<PlainCard> fullHouse = Cards("7c 7d 7h Ks Kc Kd 2h");
  EXPECT_EQ(CardsOf(BestOfSeven(ranker, fullHouse)), "Ks Kc Kd 7c 7d");
}

// The fast search must return exactly what ranking every combination in table
// order, keeping a later one only when strictly better, returns.
template <std::size_t ROWS>
PokerHandRanker SearchEveryCombination(std::vector<PlainCard>& c, const std::int32_t (&rows)[ROWS][5]) {
  auto rank = [&](const std::int32_t* row) {
    return PokerHandRanker(c[row[0]], c[row[1]], c[row[2]], c[row[3]], c[row[4]]);
  };
  PokerHandRanker best = rank(rows[0]);
  for (std::size_t i = 1; i < ROWS; ++i) {
    const PokerHandRanker candidate = rank(rows[i]);
    if (best.RankValue() < candidate.RankValue()) best = candidate;
  }
  return best;
}

void ExpectSameHand(const PokerHandRanker& found, const PokerHandRanker& searched, const std::vector<PlainCard>& c) {
  const ICard* foundCards[] = {&found.Card1(), &found.Card2(), &found.Card3(), &found.Card4(), &found.Card5()};
  const ICard* searchedCards[] = {&searched.Card1(), &searched.Card2(), &searched.Card3(), &searched.Card4(),
                                  &searched.Card5()};
  std::string deal;
  for (const PlainCard& card : c) deal += CardNotation::Format(card) + " ";
  ASSERT_EQ(found.RankValue(), searched.RankValue()) << deal;
  ASSERT_EQ(found.HandRank(), searched.HandRank()) << deal;
  ASSERT_TRUE(std::equal(std::begin(foundCards), std::end(foundCards), std::begin(searchedCards)))
      << deal << "found " << CardsOf(found) << ", search " << CardsOf(searched);
  ASSERT_EQ(found.GetStringRepresentation(), searched.GetStringRepresentation()) << deal;
}

struct SubDeck {
  const char* name;
  std::vector<Suit> suits;
  std::vector<Rank> ranks;
  friend void PrintTo(const SubDeck& deck, std::ostream* out) { *out << deck.name; }
};

// Random deals from the whole deck and from smaller decks that make the rare
// hands common: two suits for flushes and straight flushes, few ranks for
// quads and full houses, low ranks and the ace for wheels.
class AgreesWithFullSearchTest : public testing::TestWithParam<SubDeck> {};

TEST_P(AgreesWithFullSearchTest, OnRandomDeals) {
  std::vector<PlainCard> deck;
  for (Suit suit : GetParam().suits) {
    for (Rank rank : GetParam().ranks) deck.emplace_back(suit, rank);
  }
  std::mt19937 generator(2024);
  HoldemHandRanker ranker;
  for (int deal = 0; deal < 20000; ++deal) {
    std::shuffle(deck.begin(), deck.end(), generator);
    std::vector<PlainCard> seven(deck.begin(), deck.begin() + 7);
    ExpectSameHand(BestOfSeven(ranker, seven),
                   SearchEveryCombination(seven, HoldemHandRanker::COMBINATION_INDEXES_WITH_7_CARDS), seven);
    std::vector<PlainCard> six(deck.begin(), deck.begin() + 6);
    ExpectSameHand(BestOfSix(ranker, six),
                   SearchEveryCombination(six, HoldemHandRanker::COMBINATION_INDEXES_WITH_6_CARDS), six);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decks, AgreesWithFullSearchTest,
    testing::Values(
        SubDeck{"Full", {std::begin(ALL_SUITS), std::end(ALL_SUITS)}, {std::begin(ALL_RANKS), std::end(ALL_RANKS)}},
        SubDeck{"TwoSuits", {Suit::Hearts, Suit::Clubs}, {std::begin(ALL_RANKS), std::end(ALL_RANKS)}},
        SubDeck{"FewRanks",
                {std::begin(ALL_SUITS), std::end(ALL_SUITS)},
                {Rank::Ace, Rank::Seven, Rank::Eight, Rank::King}},
        SubDeck{"LowRanks",
                {std::begin(ALL_SUITS), std::end(ALL_SUITS)},
                {Rank::Ace, Rank::Two, Rank::Three, Rank::Four, Rank::Five, Rank::Six, Rank::King}}),
    [](const testing::TestParamInfo<SubDeck>& testCase) { return testCase.param.name; });

TEST(HoldemHandRankerTest, ACardGivenTwiceFailsInTheFirstCombinationHoldingBoth) {
  // The copies are the two hole cards: the first row holding positions 5 and 6 is (0, 1, 2, 5, 6).
  std::vector<PlainCard> cards = Cards("Kc 2d 7h 8s Js 4d 4d");
  HoldemHandRanker ranker;
  try {
    BestOfSeven(ranker, cards);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cards can not repeat in a poker hand. The following card is duplicated: Diamonds-Four in the following "
              "hand HighCard 0 Clubs-King(13) Diamonds-Two(2) Hearts-Seven(7) Diamonds-Four(4) Diamonds-Four(4) ");
  }
  std::vector<PlainCard> six = Cards("Kc 2d Kc 8s Js 4d");
  EXPECT_THROW(BestOfSix(ranker, six), std::invalid_argument);
}

TEST(HoldemHandRankerTest, FiveCardsAreRankedAsTheyAre) {
  std::vector<PlainCard> cards = Cards("Ah 2s 3d 4c 5s");
  HoldemHandRanker ranker;
  const PokerHandRanker hand = ranker.GetBestHandWithFiveCards(cards[0], cards[1], cards[2], cards[3], cards[4]);
  EXPECT_EQ(hand.HandRank(), PokerHandRank::Straight);
  EXPECT_EQ(hand.RankValue(), 3403673);
  EXPECT_EQ(CardsOf(hand), "Ah 5s 4c 3d 2s");
}

}  // namespace
}  // namespace Brimvale
