#pragma once

#include <string>

namespace Brimvale {

class PokerHandRanker;

// A hand told in full, from the ranker's own order of its cards: "Pair of Kings,
// Ace kicker", "Flush, Queen high", "Full House, Sevens over Twos". The kicker named
// is the one that beat the hand given as beaten when the two tie on everything
// before it, and otherwise the first kicker.
class HandDescription {
 public:
  static std::string Of(const PokerHandRanker& hand, const PokerHandRanker* beaten = nullptr);
};

}  // namespace Brimvale
