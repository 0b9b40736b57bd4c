#pragma once

#include "ranking/PokerHandRanker.h"

namespace Brimvale {

class IPlayer;

// A player who competed for a pot and lost it.
class ILosser {
 public:
  virtual ~ILosser() = default;
  virtual IPlayer* Player() const = 0;
  // The loser's own best hand, whose category its seat shows.
  virtual const PokerHandRanker& WinningHand() const = 0;
};

}  // namespace Brimvale
