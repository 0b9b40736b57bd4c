#include "ranking/PokerHandRank.h"

#include <string>

#include "errors/NotImplementedError.h"

namespace Brimvale {

std::string_view ToString(PokerHandRank handRank) {
  switch (handRank) {
    case PokerHandRank::HighCard: return "HighCard";
    case PokerHandRank::Pair: return "Pair";
    case PokerHandRank::TwoPair: return "TwoPair";
    case PokerHandRank::ThreeOfAKind: return "ThreeOfAKind";
    case PokerHandRank::Straight: return "Straight";
    case PokerHandRank::Flush: return "Flush";
    case PokerHandRank::FullHouse: return "FullHouse";
    case PokerHandRank::FourOfAKind: return "FourOfAKind";
    case PokerHandRank::StraightFlush: return "StraightFlush";
    case PokerHandRank::RoyalFlush: return "RoyalFlush";
  }
  throw NotImplementedError("PokerHandRank", std::to_string(static_cast<int>(handRank)));
}

}  // namespace Brimvale
