#include "players/BasePlayStrategy.h"

#include "engine/core/Random.h"
#include "players/IPlayer.h"

namespace Brimvale {

const Engine::Money BasePlayStrategy::BET_WALLET_RATIO = Engine::Money::Parse("0.3");

PlayAction BasePlayStrategy::HoldemPlay(BettingRound, const ICommunityCards&, const Engine::Money&,
                                        const Engine::Money&) {
  return PlayAction::Fold;
}

int BasePlayStrategy::DrawFoldValue() { return Engine::Random::Range(0, MAX_RANDOM_FOLD_VALUE); }

bool BasePlayStrategy::FoldHighBet(const Engine::Money& amountToBet, const Engine::Money& wallet) const {
  const int draw = DrawFoldValue();
  if (!(wallet > 0)) return false;
  // amountToBet / wallet > ratio, multiplied out so that no quotient is rounded.
  return amountToBet > wallet * BET_WALLET_RATIO && draw <= HIGH_BET_FOLD_THRESHOLD;
}

bool BasePlayStrategy::FoldAllInBet(const Engine::Money& blind) const {
  return FoldHighBet(Bettor().Wallet(), blind * BLINDS_TO_MEASURE_ALL_IN);
}

PlayAction BasePlayStrategy::DoAllInOrFold(const Engine::Money& blind) {
  IPlayer& player = Bettor();
  if (player.Wallet() > 0 && !FoldAllInBet(blind)) {
    player.Bet(player.Wallet());
    return PlayAction::AllIn;
  }
  return PlayAction::Fold;
}

}  // namespace Brimvale
