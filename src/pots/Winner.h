#pragma once

#include "pots/IWinner.h"

namespace Brimvale {

class Winner final : public IWinner {
 public:
  Winner(IPlayer* player, const Engine::Money& amount, const PokerHandRanker& winningHand)
      : _player(player), _amount(amount), _winningHand(winningHand) {}

  IPlayer* Player() const override { return _player; }
  Engine::Money Amount() const override { return _amount; }
  std::string AmountText() const override;
  const PokerHandRanker& WinningHand() const override { return _winningHand; }

 private:
  IPlayer* _player;
  Engine::Money _amount = 0;
  PokerHandRanker _winningHand;
};

}  // namespace Brimvale
