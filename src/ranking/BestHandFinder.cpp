#include "ranking/BestHandFinder.h"

#include <bit>
#include <utility>

#include "ranking/PokerHandRanker.h"

namespace Brimvale {

namespace {

// Bit v of a value mask stands for the value v, the ace being 14 (and 1 in the
// five-high straight). The card mask holds one such 16-bit mask per suit.
constexpr int ACE_HIGH = PokerHandRanker::ACE_HIGHER_VALUE;
constexpr int ACE_LOW = PokerHandRanker::ACE_LOWER_VALUE;
constexpr int HAND_CARDS = PokerHandRanker::MAX_HAND_CARDS;
constexpr int SUIT_BITS = 16;
constexpr int NIBBLE = 4;
constexpr int FIVE_HIGH = 5;
// A hand's card part reads its working values as the digits of a number in this base.
constexpr std::int32_t DIGIT_BASE = 14;
constexpr std::int32_t FIRST_DIGIT_WEIGHT = DIGIT_BASE * DIGIT_BASE * DIGIT_BASE * DIGIT_BASE;

// Looked up rather than tested: one load per card instead of a compare and a move.
constexpr std::array<std::uint8_t, 16> HIGH_VALUES = {0, ACE_HIGH, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 0};
int HighValue(Rank rank) { return HIGH_VALUES[static_cast<unsigned>(rank) & 0xFu]; }

std::uint32_t Bit(int value) { return 1u << value; }

// Only for masks known to hold a value: no test for an empty one.
int Highest(std::uint32_t mask) { return 31 - __builtin_clz(mask); }

// How many cards each suit holds: the bits of each 16-bit part of the card mask counted.
std::uint64_t CountCardsPerSuit(std::uint64_t mask) {
  mask -= (mask >> 1) & 0x5555555555555555u;
  mask = (mask & 0x3333333333333333u) + ((mask >> 2) & 0x3333333333333333u);
  mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return (mask + (mask >> 8)) & 0x00FF00FF00FF00FFu;
}

int SumOfParts(std::uint64_t countsPerSuit) { return static_cast<int>((countsPerSuit * 0x0001000100010001u) >> 48); }

// The top value of the best straight among the values of the mask, 0 if none.
int StraightTop(std::uint32_t mask) {
  const std::uint32_t withLowAce = mask | ((mask >> ACE_HIGH) & 1u) << ACE_LOW;
  const std::uint32_t runStarts =
      withLowAce & (withLowAce >> 1) & (withLowAce >> 2) & (withLowAce >> 3) & (withLowAce >> 4);
  return runStarts == 0 ? 0 : Highest(runStarts) + HAND_CARDS - 1;
}

}  // namespace

// Collects the cards of the best hand group by group, in the ranker's order.
class BestHandFinder::HandBuilder {
 public:
  explicit HandBuilder(BestHand& best) : _best(best) {}

  // The first count cards of a value, from its list of positions (four bits each, earliest first).
  void Take(int value, int count, std::uint32_t positions) {
    for (; count > 0; --count, positions >>= NIBBLE) Add(value, static_cast<int>(positions & 0xFu));
  }
  void Add(int value, int position) {
    _best.positions[_taken] = position;
    _best.values[_taken] = value;
    ++_taken;
    _cardPart = _cardPart * DIGIT_BASE + value;
  }
  // The values read as the digits of a base-14 number, first card most significant.
  Valuation Finish(PokerHandRank handRank, std::int32_t baseValue) const { return {baseValue + _cardPart, handRank}; }
  // The royal flush is worth its base alone.
  static Valuation FinishRoyalFlush() { return {PokerHandRanker::BASE_VALUE_ROYAL_FLUSH, PokerHandRank::RoyalFlush}; }
  // The five-high straight reads ace, five, four, three, two but is valued with the ace low.
  Valuation FinishFiveHigh(PokerHandRank handRank, std::int32_t baseValue) const {
    return {baseValue + (_cardPart - ACE_HIGH * FIRST_DIGIT_WEIGHT) * DIGIT_BASE + ACE_LOW, handRank};
  }

 private:
  BestHand& _best;
  int _taken = 0;
  std::int32_t _cardPart = 0;
};

template <std::size_t CARD_COUNT>
BestHandFinder::Valuation BestHandFinder::Find(std::span<ICard* const, CARD_COUNT> cards, BestHand& best) {
  std::uint64_t cardMask = 0;
  // For each value, the positions holding it, four bits each, earliest first:
  // walking the cards from the last makes the earliest end up lowest.
  std::array<std::uint32_t, ACE_HIGH + 1> positionsOfValue{};
  // Kept for finding the cards of a flush.
  std::array<std::pair<Suit, Rank>, CARD_COUNT> faces;
  for (std::size_t i = CARD_COUNT; i-- > 0;) {
    const auto [suit, rank] = faces[i] = cards[i]->SuitAndRank();
    const unsigned value = static_cast<unsigned>(HighValue(rank));
    const unsigned card = (static_cast<unsigned>(suit) & 3u) * SUIT_BITS + value;
    cardMask |= std::uint64_t{1} << card;
    positionsOfValue[value] = positionsOfValue[value] << NIBBLE | static_cast<std::uint32_t>(i);
  }
  const std::uint64_t suitCounts = CountCardsPerSuit(cardMask);
  if (SumOfParts(suitCounts) != static_cast<int>(CARD_COUNT)) return {NO_VALUE, PokerHandRank::HighCard};

  const auto spades = static_cast<std::uint32_t>(cardMask & 0xFFFFu);
  const auto hearts = static_cast<std::uint32_t>((cardMask >> SUIT_BITS) & 0xFFFFu);
  const auto diamonds = static_cast<std::uint32_t>((cardMask >> (2 * SUIT_BITS)) & 0xFFFFu);
  const auto clubs = static_cast<std::uint32_t>(cardMask >> (3 * SUIT_BITS));
  // Values held at least once, twice, three times and four times.
  const std::uint32_t once = spades | hearts | diamonds | clubs;
  const std::uint32_t twice = (spades & hearts) | (diamonds & clubs) | ((spades | hearts) & (diamonds | clubs));
  const std::uint32_t thrice = (spades & hearts & (diamonds | clubs)) | (diamonds & clubs & (spades | hearts));
  const std::uint32_t fourTimes = spades & hearts & diamonds & clubs;

  HandBuilder hand(best);
  // A suit count of five to seven reaches 8 once three is added.
  const std::uint64_t flushSuits = (suitCounts + 0x0003000300030003u) & 0x0008000800080008u;
  // With at most seven cards a flush leaves too few others for four of a kind
  // or a full house, so a flush suit settles the category.
  if (flushSuits != 0) {
    const int flushSuit = std::countr_zero(flushSuits) / SUIT_BITS;
    std::uint32_t flushMask = static_cast<std::uint32_t>(cardMask >> (flushSuit * SUIT_BITS)) & 0xFFFFu;
    // The position of the flush suit's card of a value.
    auto positionOf = [&](int value) {
      std::size_t i = 0;
      while (static_cast<int>(faces[i].first) != flushSuit || HighValue(faces[i].second) != value) ++i;
      return static_cast<int>(i);
    };
    const int top = StraightTop(flushMask);
    if (top == FIVE_HIGH) {
      hand.Add(ACE_HIGH, positionOf(ACE_HIGH));
      for (int value = FIVE_HIGH; value > ACE_LOW; --value) hand.Add(value, positionOf(value));
      return hand.FinishFiveHigh(PokerHandRank::StraightFlush, PokerHandRanker::BASE_VALUE_STRAIGHT_FLUSH);
    }
    if (top != 0) {
      for (int value = top; value > top - HAND_CARDS; --value) hand.Add(value, positionOf(value));
      if (top == ACE_HIGH) return HandBuilder::FinishRoyalFlush();
      return hand.Finish(PokerHandRank::StraightFlush, PokerHandRanker::BASE_VALUE_STRAIGHT_FLUSH);
    }
    for (int card = 0; card < HAND_CARDS; ++card) {
      const int value = Highest(flushMask);
      hand.Add(value, positionOf(value));
      flushMask ^= Bit(value);
    }
    return hand.Finish(PokerHandRank::Flush, PokerHandRanker::BASE_VALUE_FLUSH);
  }

  // The highest value of a mask, one card of it.
  auto takeHighest = [&](std::uint32_t mask) {
    const int value = Highest(mask);
    hand.Take(value, 1, positionsOfValue[value]);
  };
  // The count highest of the held values of a mask, one card each. Dropping
  // the lowest and reading the rest from the bottom keeps the steps short.
  // Inlined by force: the browser's compiler would keep one copy for the three
  // hands that use it and pay a call and the values' trip through memory.
  auto takeHighestOf = [&](std::uint32_t mask, int held, int count) __attribute__((always_inline)) {
    for (int dropped = count; dropped < held; ++dropped) mask &= mask - 1;
    std::array<int, HAND_CARDS> values{};
    for (int i = count; i-- > 0; mask &= mask - 1) values[i] = std::countr_zero(mask);
    for (int i = 0; i < count; ++i) hand.Take(values[i], 1, positionsOfValue[values[i]]);
  };
  constexpr int CARDS = static_cast<int>(CARD_COUNT);

  if (fourTimes != 0) {
    const int quads = Highest(fourTimes);
    hand.Take(quads, 4, positionsOfValue[quads]);
    takeHighest(once & ~Bit(quads));
    return hand.Finish(PokerHandRank::FourOfAKind, PokerHandRanker::BASE_VALUE_FOUR_OF_A_KIND);
  }
  if (thrice != 0 && (twice & ~Bit(Highest(thrice))) != 0) {
    const int trips = Highest(thrice);
    const int pair = Highest(twice & ~Bit(trips));
    hand.Take(trips, 3, positionsOfValue[trips]);
    hand.Take(pair, 2, positionsOfValue[pair]);
    return hand.Finish(PokerHandRank::FullHouse, PokerHandRanker::BASE_VALUE_FULL_HOUSE);
  }
  if (const int top = StraightTop(once)) {
    if (top == FIVE_HIGH) {
      hand.Take(ACE_HIGH, 1, positionsOfValue[ACE_HIGH]);
      for (int value = FIVE_HIGH; value > ACE_LOW; --value) hand.Take(value, 1, positionsOfValue[value]);
      return hand.FinishFiveHigh(PokerHandRank::Straight, PokerHandRanker::BASE_VALUE_STRAIGHT);
    }
    for (int value = top; value > top - HAND_CARDS; --value) hand.Take(value, 1, positionsOfValue[value]);
    return hand.Finish(PokerHandRank::Straight, PokerHandRanker::BASE_VALUE_STRAIGHT);
  }
  // From here no value is held more than twice but the trips of a three of a kind.
  if (thrice != 0) {
    const int trips = Highest(thrice);
    hand.Take(trips, 3, positionsOfValue[trips]);
    takeHighestOf(once & ~Bit(trips), CARDS - 3, 2);
    return hand.Finish(PokerHandRank::ThreeOfAKind, PokerHandRanker::BASE_VALUE_THREE_OF_A_KIND);
  }
  if (twice != 0) {
    const int highPair = Highest(twice);
    hand.Take(highPair, 2, positionsOfValue[highPair]);
    if (const std::uint32_t otherPairs = twice & ~Bit(highPair); otherPairs != 0) {
      const int lowPair = Highest(otherPairs);
      hand.Take(lowPair, 2, positionsOfValue[lowPair]);
      takeHighest(once & ~Bit(highPair) & ~Bit(lowPair));
      return hand.Finish(PokerHandRank::TwoPair, PokerHandRanker::BASE_VALUE_TWO_PAIR);
    }
    takeHighestOf(once & ~Bit(highPair), CARDS - 2, 3);
    return hand.Finish(PokerHandRank::Pair, PokerHandRanker::BASE_VALUE_ONE_PAIR);
  }
  takeHighestOf(once, CARDS, HAND_CARDS);
  return hand.Finish(PokerHandRank::HighCard, PokerHandRanker::BASE_VALUE_HIGH_CARD);
}

template BestHandFinder::Valuation BestHandFinder::Find<6>(std::span<ICard* const, 6>, BestHand&);
template BestHandFinder::Valuation BestHandFinder::Find<7>(std::span<ICard* const, 7>, BestHand&);

}  // namespace Brimvale
