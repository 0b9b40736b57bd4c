#include "players/BasicPlayStrategy.h"

#include "players/IPlayer.h"

namespace Brimvale {

PlayAction BasicPlayStrategy::HoldemPlay(BettingRound, const ICommunityCards&, const Engine::Money& currentAskingBet,
                                         const Engine::Money& blindAmount) {
  IPlayer& player = Bettor();
  const Engine::Money toCall = currentAskingBet - player.CurrentBet();
  if (currentAskingBet > player.CurrentBet()) {
    if (toCall > player.Wallet()) return DoAllInOrFold(blindAmount);
    if (FoldHighBet(toCall, player.Wallet())) return PlayAction::Fold;
    player.Bet(toCall);
    return PlayAction::Call;
  }
  if (DrawFoldValue() < FOLD_BELOW) return PlayAction::Fold;
  if (DrawFoldValue() > CHECK_ABOVE) return PlayAction::Check;
  const Engine::Money raise = toCall + blindAmount;
  if (raise <= player.Wallet()) {
    player.Bet(raise);
    player.SetRaises(player.Raises() + 1);
    return PlayAction::Raise;
  }
  return DoAllInOrFold(blindAmount);
}

}  // namespace Brimvale
