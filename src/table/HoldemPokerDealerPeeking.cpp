// The table's dealer: what a peek at a hidden card costs, its payment, the
// early reveal of a community card and the floating message.
#include <algorithm>
#include <utility>

#include "cards/Card.h"
#include "engine/core/GameObject.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/render/WorldText.h"
#include "players/IPlayer.h"
#include "presentation/FloatingMessage.h"
#include "table/HoldemPokerDealer.h"
#include "table/PeekHint.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Money;

// A hand dealt again is dealt as it was: no peek changes the wallet it is played on.
bool HoldemPokerDealer::HumanPlayerHasEnoughMoneyToSeeCard(bool communityCard) {
  return !_keeper.Replaying() && _humanPlayer &&
         PeekPayments::CanAfford(*_humanPlayer, communityCard, _halfBlindAmount);
}

std::string HoldemPokerDealer::HumanPlayerPaysToSeeCard(bool communityCard) {
  Money price;
  HandKeeper::AsOne([&] {
    price = _peeks.Pay(*_humanPlayer, communityCard, _halfBlindAmount, _statistics);
    // The hand's rules hold the human's wallet too: a call or an all in counts what is left.
    if (_hand && _hand->Seat(MAIN_SEAT_2).playing) _hand->TakeFromWallet(MAIN_SEAT_2, price);
    if (communityCard) {
      _keeper.PeekPaid(price, std::nullopt, std::exchange(_placePeeked, std::nullopt));
    } else {
      _keeper.PeekPaid(price, NewlyPeekedHoleCard(), std::nullopt);
    }
  });
  peekHint->Hide();
  OnHumanWalletChanged();
  return Engine::CurrencyFormat::Format(price);
}

bool HoldemPokerDealer::HasCommunityCardBeenDealed(int communityCardIndex) {
  // Between the end of a hand and the end of the next deal there is no hidden board to peek at.
  if (!_boardIsLive || communityCardIndex < 0 || communityCardIndex >= MAX_COMMUNITY_CARDS) return true;
  return _actualCommunityCards[static_cast<std::size_t>(communityCardIndex)] == nullptr;
}

void HoldemPokerDealer::MoveCommunityCard(int communityCardIndex) {
  if (communityCardIndex < 0 || communityCardIndex >= MAX_COMMUNITY_CARDS) return;
  _placePeeked = communityCardIndex;
  DealCommunityCard(communityCardIndex, true);
}

// The card just turned up by a touch: a computer player's card face up that no peek of this hand has shown.
std::optional<KeptHand::HoleCard> HoldemPokerDealer::NewlyPeekedHoleCard() const {
  if (!_keeper.Keeping()) return std::nullopt;
  const auto& shown = _keeper.Kept().peekedHoleCards;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    if (seat == MAIN_SEAT_2) continue;
    const Seat& place = GetSeat(seat);
    for (int which : {0, 1}) {
      const ICard* card = which == 0 ? place.FirstCard() : place.SecondCard();
      const KeptHand::HoleCard hole{seat, which};
      if (card && card->IsFlipped() && std::find(shown.begin(), shown.end(), hole) == shown.end()) return hole;
    }
  }
  return std::nullopt;
}

void HoldemPokerDealer::GenerateFloatingMessage(Engine::Vector3 position, std::string message) {
  FloatingMessage::Spawn(*floatingTextTemplate, position, potText->transform().Rotation(), std::move(message),
                         SECONDS_TO_FLOAT_TEXT);
}

}  // namespace Brimvale
