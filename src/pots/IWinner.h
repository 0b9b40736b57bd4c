#pragma once

#include <string>

#include "engine/money/Money.h"
#include "ranking/PokerHandRanker.h"

namespace Brimvale {

class IPlayer;

// A player paid by a pot, with what it was paid and the hand that won.
class IWinner {
 public:
  virtual ~IWinner() = default;
  virtual IPlayer* Player() const = 0;
  virtual Engine::Money Amount() const = 0;
  // Amount as the player reads it, written as a wallet is.
  virtual std::string AmountText() const = 0;
  virtual const PokerHandRanker& WinningHand() const = 0;
};

}  // namespace Brimvale
