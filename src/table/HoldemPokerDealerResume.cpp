// The table's dealer: taking up a hand that a game cut short left unfinished.
#include "cards/Card.h"
#include "engine/core/Time.h"
#include "localization/LocalizedStrings.h"
#include "players/IPlayer.h"
#include "table/GamePace.h"
#include "table/HoldemPokerDealer.h"
#include "table/ResultBanner.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Money;

// Restores an unfinished hand by playing it again from its start at a faster time scale. While the
// keeper replays, NextBotSeat and NextBotWallet answer with the kept seats and wallets, and
// AskCurrentPlayer with the kept decisions. AfterKept runs after each blind and action, and once
// the replay is over it restores the pace, the peeked cards and the wallet label.
void HoldemPokerDealer::TakeUpKeptHand() {
  HandKeeper::Opening found = HandKeeper::Open(MAIN_SEAT_2);
  if (found.refunded) {
    resultBanner->Show({LocalizedStrings::HAND_REFUNDED()});
    _tellingRefund = true;
  }
  if (!found.hand) return;
  // Read before found is moved into the keeper on the next line.
  _halfBlindAmount = found.hand->HalfBlind();
  _keeper.Resume(std::move(found));
  _resuming = true;
  Engine::Time::SetTimeScale(REPLAY_TIME_SCALE);
}

int HoldemPokerDealer::NextBotSeat() {
  if (const HandStart* kept = _keeper.ReplayedStart()) {
    for (auto free = _availableSeats.begin(); free != _availableSeats.end(); ++free) {
      if (!kept->seats.at(static_cast<std::size_t>(*free)).seated) continue;
      // Copied first, because the erase invalidates the iterator.
      const int seat = *free;
      _availableSeats.erase(free);
      return seat;
    }
  }
  return HandOpening::TakeRandomSeat(_availableSeats);
}

Money HoldemPokerDealer::NextBotWallet(int seat) const {
  const HandStart* kept = _keeper.ReplayedStart();
  return kept ? kept->seats.at(static_cast<std::size_t>(seat)).wallet : NewBotWallet();
}

void HoldemPokerDealer::AfterKept() {
  if (!_resuming || _keeper.Replaying()) return;
  // Cleared so that the steps below run once per resumed hand, not after every later action.
  _resuming = false;
  gamePace->ResumeChosenPace();
  ShowKeptPeeks();
  OnHumanWalletChanged();
}

// Turns the peeked cards up directly, not through HumanPlayerPaysToSeeCard, so no peek is charged
// twice.
void HoldemPokerDealer::ShowKeptPeeks() {
  if (_keeper.Replaying() || !_keeper.Keeping()) return;
  for (const KeptHand::HoleCard& hole : _keeper.Kept().peekedHoleCards) {
    const Seat& seat = GetSeat(hole.seat);
    ICard* card = hole.which == 0 ? seat.FirstCard() : seat.SecondCard();
    if (card && !card->IsFlipped()) card->Flip();
  }
  if (!_boardIsLive) return;
  for (int place : _keeper.Kept().peekedBoardCards)
    if (!HasCommunityCardBeenDealed(place)) DealCommunityCard(place, true);
}

}  // namespace Brimvale
