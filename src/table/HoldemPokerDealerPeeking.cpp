// The table's dealer: what a peek at a hidden card costs, its payment, the
// early reveal of a community card and the floating message.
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

bool HoldemPokerDealer::HumanPlayerHasEnoughMoneyToSeeCard(bool communityCard) {
  return _humanPlayer && PeekPayments::CanAfford(*_humanPlayer, communityCard, _halfBlindAmount);
}

std::string HoldemPokerDealer::HumanPlayerPaysToSeeCard(bool communityCard) {
  const Money price = _peeks.Pay(*_humanPlayer, communityCard, _halfBlindAmount, _statistics);
  // The hand's rules hold the human's wallet too: a call or an all in counts what is left.
  if (_hand && _hand->Seat(MAIN_SEAT_2).playing) _hand->TakeFromWallet(MAIN_SEAT_2, price);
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
  DealCommunityCard(communityCardIndex, true);
}

void HoldemPokerDealer::GenerateFloatingMessage(Engine::Vector3 position, std::string message) {
  FloatingMessage::Spawn(*floatingTextTemplate, position, potText->transform().Rotation(), std::move(message),
                         SECONDS_TO_FLOAT_TEXT);
}

}  // namespace Brimvale
