#pragma once

#include "pots/ILosser.h"

namespace Brimvale {

class Losser final : public ILosser {
 public:
  Losser(IPlayer* player, const PokerHandRanker& winningHand) : _player(player), _winningHand(winningHand) {}

  IPlayer* Player() const override { return _player; }
  const PokerHandRanker& WinningHand() const override { return _winningHand; }

 private:
  IPlayer* _player;
  PokerHandRanker _winningHand;
};

}  // namespace Brimvale
