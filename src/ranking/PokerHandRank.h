#pragma once

#include <cstdint>
#include <string_view>

namespace Brimvale {

// The category of a five-card hand, weakest first.
enum class PokerHandRank : std::int32_t {
  HighCard = 1,
  Pair = 2,
  TwoPair = 3,
  ThreeOfAKind = 4,
  Straight = 5,
  Flush = 6,
  FullHouse = 7,
  FourOfAKind = 8,
  StraightFlush = 9,
  RoyalFlush = 10
};

inline constexpr PokerHandRank ALL_POKER_HAND_RANKS[] = {
    PokerHandRank::HighCard,      PokerHandRank::Pair,      PokerHandRank::TwoPair,   PokerHandRank::ThreeOfAKind,
    PokerHandRank::Straight,      PokerHandRank::Flush,     PokerHandRank::FullHouse, PokerHandRank::FourOfAKind,
    PokerHandRank::StraightFlush, PokerHandRank::RoyalFlush};

// The enumerator's own name, as shown in a hand's text form.
std::string_view ToString(PokerHandRank handRank);

}  // namespace Brimvale
