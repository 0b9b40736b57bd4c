#include "ranking/PokerHandRanker.h"

#include <stdexcept>

namespace Brimvale {

namespace {

// Layout of a packed card, lowest bits first: 4 minus its slot (so that among
// equal keys the card given first comes first), its working value, and the
// number of cards of the hand that share that value.
constexpr int SLOT_BITS = 3;
constexpr int VALUE_BITS = 4;
constexpr std::uint32_t SLOT_MASK = (1u << SLOT_BITS) - 1;
constexpr std::uint32_t VALUE_MASK = (1u << VALUE_BITS) - 1;
constexpr int LAST_SLOT = PokerHandRanker::MAX_HAND_CARDS - 1;

std::uint32_t Pack(int count, std::int32_t value, int slot) {
  return static_cast<std::uint32_t>(count) << (SLOT_BITS + VALUE_BITS) |
         static_cast<std::uint32_t>(value) << SLOT_BITS | static_cast<std::uint32_t>(LAST_SLOT - slot);
}
int SlotOf(std::uint32_t packed) { return LAST_SLOT - static_cast<int>(packed & SLOT_MASK); }
std::int32_t ValueOf(std::uint32_t packed) { return static_cast<std::int32_t>((packed >> SLOT_BITS) & VALUE_MASK); }

// The value count map keeps four bits per working value.
constexpr int COUNT_BITS = 4;
int CountOf(std::uint64_t rankValueCountMap, std::int32_t value) {
  return static_cast<int>((rankValueCountMap >> (COUNT_BITS * value)) & 0xFu);
}

// Adding up, card by card, how many cards share the card's value gives a
// different sum for each way five cards can group: 1+1+1+1+1 for five
// different values, 2+2+1+1+1 for one pair, and so on.
constexpr int COUNT_SUM_FIVE_VALUES = 5;
constexpr int COUNT_SUM_PAIR = 7;
constexpr int COUNT_SUM_TWO_PAIR = 9;
constexpr int COUNT_SUM_THREE_OF_A_KIND = 11;
constexpr int COUNT_SUM_FULL_HOUSE = 13;
constexpr int COUNT_SUM_FOUR_OF_A_KIND = 17;

}  // namespace

PokerHandRanker::PokerHandRanker(ICard& card1, ICard& card2, ICard& card3, ICard& card4, ICard& card5)
    : PokerHandRanker(
          {&card1, &card2, &card3, &card4, &card5},
          {card1.SuitAndRank(), card2.SuitAndRank(), card3.SuitAndRank(), card4.SuitAndRank(), card5.SuitAndRank()}) {}

PokerHandRanker::PokerHandRanker(const std::array<ICard*, MAX_HAND_CARDS>& cards, const Faces& faces)
    : _hand{RankeableCard(*cards[0], static_cast<std::int32_t>(faces[0].second)),
            RankeableCard(*cards[1], static_cast<std::int32_t>(faces[1].second)),
            RankeableCard(*cards[2], static_cast<std::int32_t>(faces[2].second)),
            RankeableCard(*cards[3], static_cast<std::int32_t>(faces[3].second)),
            RankeableCard(*cards[4], static_cast<std::int32_t>(faces[4].second))} {
  ValidateNoRepeatedCards(faces);
  EvaluateWithAceLowAndHigh(faces);
}

std::string PokerHandRanker::GetStringRepresentation() const {
  std::string text(ToString(_handRank));
  text += ' ';
  text += std::to_string(_rankValue);
  text += ' ';
  for (const RankeableCard& card : _hand) {
    text += card.DisplayValue();
    text += '(';
    text += std::to_string(card.RankValue());
    text += ") ";
  }
  return text;
}

// Suit and rank identify a card; its display text is only built for the message.
void PokerHandRanker::ValidateNoRepeatedCards(const Faces& faces) const {
  std::uint64_t cardsSeen = 0;
  for (int i = 0; i < MAX_HAND_CARDS; ++i) {
    const auto [suit, rank] = faces[i];
    const std::uint64_t bit = std::uint64_t{1}
                              << ((static_cast<unsigned>(suit) * 16 + static_cast<unsigned>(rank)) & 63);
    if ((cardsSeen & bit) != 0) {
      throw std::invalid_argument("Cards can not repeat in a poker hand. The following card is duplicated: " +
                                  _hand[i].DisplayValue() + " in the following hand " + GetStringRepresentation());
    }
    cardsSeen |= bit;
  }
}

// The ace plays low only in the five-high straight; any other hand is at least
// as good with the ace high, so the low pass is only needed when an ace is there.
// The cards take the order of the ace-high pass in every case.
void PokerHandRanker::EvaluateWithAceLowAndHigh(const Faces& faces) {
  Values aceHigh{};
  Values aceLow{};
  bool hasAce = false;
  bool isFlush = true;
  for (int i = 0; i < MAX_HAND_CARDS; ++i) {
    const auto rank = static_cast<std::int32_t>(faces[i].second);
    hasAce |= rank == static_cast<std::int32_t>(Rank::Ace);
    aceLow[i] = rank;
    aceHigh[i] = rank == static_cast<std::int32_t>(Rank::Ace) ? ACE_HIGHER_VALUE : rank;
    isFlush &= faces[i].first == faces[0].first;
  }

  Evaluation best = Evaluate(aceHigh, isFlush);
  aceHasHigherValue = true;
  if (hasAce) {
    const Evaluation withAceLow = Evaluate(aceLow, isFlush);
    if (best.rankValue < withAceLow.rankValue) {
      best.rankValue = withAceLow.rankValue;
      best.handRank = withAceLow.handRank;
    }
  }

  _rankValue = best.rankValue;
  _handRank = best.handRank;
  const Hand given = _hand;
  for (int i = 0; i < MAX_HAND_CARDS; ++i) {
    _hand[i] = given[SlotOf(best.cards[i])];
    _hand[i].SetRankValue(ValueOf(best.cards[i]));
  }
}

PokerHandRanker::Evaluation PokerHandRanker::Evaluate(const Values& values, bool isFlush) {
  std::uint64_t rankValueCountMap = 0;
  for (std::int32_t value : values) rankValueCountMap += std::uint64_t{1} << (COUNT_BITS * value);
  int countSum = 0;
  Evaluation evaluation{BASE_VALUE_HIGH_CARD, PokerHandRank::HighCard,
                        SortUsingValueCount(values, rankValueCountMap, countSum)};

  switch (countSum) {
    case COUNT_SUM_FIVE_VALUES: {
      const std::int32_t highest = ValueOf(evaluation.cards[0]);
      const bool isStraight = highest - ValueOf(evaluation.cards[LAST_SLOT]) == MAX_HAND_CARDS - 1;
      if (isFlush && isStraight && highest == ACE_HIGHER_VALUE) {
        evaluation.handRank = PokerHandRank::RoyalFlush;
        evaluation.rankValue = BASE_VALUE_ROYAL_FLUSH;
      } else if (isFlush && isStraight) {
        evaluation.handRank = PokerHandRank::StraightFlush;
        evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_STRAIGHT_FLUSH, evaluation.cards);
      } else if (isFlush) {
        evaluation.handRank = PokerHandRank::Flush;
        evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_FLUSH, evaluation.cards);
      } else if (isStraight) {
        evaluation.handRank = PokerHandRank::Straight;
        evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_STRAIGHT, evaluation.cards);
      } else {
        evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_HIGH_CARD, evaluation.cards);
      }
      break;
    }
    // A value held more than once rules out straights and flushes.
    case COUNT_SUM_PAIR:
      evaluation.handRank = PokerHandRank::Pair;
      evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_ONE_PAIR, evaluation.cards);
      break;
    case COUNT_SUM_TWO_PAIR:
      evaluation.handRank = PokerHandRank::TwoPair;
      evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_TWO_PAIR, evaluation.cards);
      break;
    case COUNT_SUM_THREE_OF_A_KIND:
      evaluation.handRank = PokerHandRank::ThreeOfAKind;
      evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_THREE_OF_A_KIND, evaluation.cards);
      break;
    case COUNT_SUM_FULL_HOUSE:
      evaluation.handRank = PokerHandRank::FullHouse;
      evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_FULL_HOUSE, evaluation.cards);
      break;
    case COUNT_SUM_FOUR_OF_A_KIND:
      evaluation.handRank = PokerHandRank::FourOfAKind;
      evaluation.rankValue = AddCardPositionalValues(BASE_VALUE_FOUR_OF_A_KIND, evaluation.cards);
      break;
    default: ThrowInvalidValueCount(rankValueCountMap);
  }
  return evaluation;
}

// Sorting by the size of each value's group first and the value second puts
// quads before trips before pairs before single cards, the higher value first
// within each group size, and with five different values simply sorts by value.
PokerHandRanker::PackedCards PokerHandRanker::SortUsingValueCount(const Values& values, std::uint64_t rankValueCountMap,
                                                                  int& countSum) {
  PackedCards cards{};
  for (int i = 0; i < MAX_HAND_CARDS; ++i) {
    const int count = CountOf(rankValueCountMap, values[i]);
    countSum += count;
    cards[i] = Pack(count, values[i], i);
  }
  SortDescending(cards);
  return cards;
}

// Five cards of one value are impossible with different cards of one deck.
void PokerHandRanker::ThrowInvalidValueCount(std::uint64_t rankValueCountMap) {
  int distinctValues = 0;
  for (; rankValueCountMap != 0; rankValueCountMap >>= COUNT_BITS) distinctValues += (rankValueCountMap & 0xFu) != 0;
  throw std::logic_error("Invalid size for rankValueCountMap: " + std::to_string(distinctValues));
}

// A fixed network of nine compare-exchanges: no branches to mispredict.
void PokerHandRanker::SortDescending(PackedCards& cards) {
  auto exchange = [&cards](int first, int second) {
    const std::uint32_t a = cards[first];
    const std::uint32_t b = cards[second];
    cards[first] = a < b ? b : a;
    cards[second] = a < b ? a : b;
  };
  exchange(0, 1);
  exchange(3, 4);
  exchange(2, 4);
  exchange(2, 3);
  exchange(1, 4);
  exchange(0, 3);
  exchange(0, 2);
  exchange(1, 3);
  exchange(1, 2);
}

// The working values read as the digits of a base-14 number, first card most significant.
std::int32_t PokerHandRanker::AddCardPositionalValues(std::int32_t baseValue, const PackedCards& cards) {
  std::int32_t cardPart = 0;
  for (std::uint32_t card : cards) cardPart = cardPart * 14 + ValueOf(card);
  return baseValue + cardPart;
}

}  // namespace Brimvale
