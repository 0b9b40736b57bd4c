#pragma once

#include "players/IPlayStrategy.h"

namespace Brimvale {

// The fold rules every bot strategy shares. Each fold draw is a whole number
// 0..9 from the game's shared generator.
class BasePlayStrategy : public IPlayStrategy {
 public:
  static constexpr int MAX_RANDOM_FOLD_VALUE = 10;
  static constexpr int HIGH_BET_FOLD_THRESHOLD = 7;
  static const Engine::Money BET_WALLET_RATIO;

  explicit BasePlayStrategy(IPlayer* player) : _player(player) {}

  IPlayer* Player() const final { return _player; }
  void SetPlayer(IPlayer* player) final { _player = player; }
  // The base strategy gives up.
  PlayAction HoldemPlay(BettingRound bettingRound, const ICommunityCards& communityCards,
                        const Engine::Money& currentAskingBet, const Engine::Money& blindAmount) override;

  // True, 8 times in 10, when the bet is more than three tenths of the wallet.
  // Draws on every call, even when the wallet is empty.
  bool FoldHighBet(const Engine::Money& amountToBet, const Engine::Money& wallet) const;

 protected:
  // The all-in is measured against this many blinds.
  static constexpr int BLINDS_TO_MEASURE_ALL_IN = 200;

  // Folds 8 times in 10 rather than push a wallet of more than 60 blinds.
  bool FoldAllInBet(const Engine::Money& blind) const;
  // Pushes the whole wallet unless FoldAllInBet says no; an empty wallet folds without a draw.
  PlayAction DoAllInOrFold(const Engine::Money& blind);

  IPlayer& Bettor() const { return *_player; }
  static int DrawFoldValue();

 private:
  IPlayer* _player;
};

}  // namespace Brimvale
