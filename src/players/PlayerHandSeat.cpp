#include "players/PlayerHandSeat.h"

#include "players/IPlayer.h"

namespace Brimvale {

HandSeat HandSeatOf(const IPlayer& player) {
  HandSeat seat;
  seat.seated = true;
  seat.playing = player.IsPlaying();
  seat.folded = player.Folded();
  seat.wallet = player.Wallet();
  seat.bet = player.CurrentBet();
  seat.raises = player.Raises();
  seat.lastAction = player.LastPlayAction();
  seat.previouslyAllIn = player.PreviouslyPlayedAllIn();
  return seat;
}

void FollowHandSeat(IPlayer& player, const HandSeat& seat) {
  if (player.Wallet() != seat.wallet) player.SetWallet(seat.wallet);
  player.SetCurrentBet(seat.bet);
  if (player.Folded() != seat.folded) player.SetFolded(seat.folded);
  player.SetRaises(seat.raises);
  player.SetLastPlayAction(seat.lastAction);
  player.SetPreviouslyPlayedAllIn(seat.previouslyAllIn);
}

}  // namespace Brimvale
