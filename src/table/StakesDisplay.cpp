#include "table/StakesDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "localization/LocalizedStrings.h"
#include "players/IPlayer.h"
#include "table/HoldemPokerDealer.h"
#include "table/ResultBanner.h"

namespace Brimvale {

using Engine::Money;

namespace {

std::string Chips(const Money& amount) { return Engine::CurrencyFormat::Format(amount); }

std::string StreetName(TableStreet street) {
  switch (street) {
    case TableStreet::PreFlop: return LocalizedStrings::STREET_PRE_FLOP();
    case TableStreet::Flop: return LocalizedStrings::STREET_FLOP();
    case TableStreet::Turn: return LocalizedStrings::STREET_TURN();
    case TableStreet::River: return LocalizedStrings::STREET_RIVER();
    case TableStreet::Showdown: return LocalizedStrings::STREET_SHOWDOWN();
    case TableStreet::None: break;
  }
  return "";
}

}  // namespace

void StakesDisplay::Update() {
  ShowBets();
  ShowInPlay();
  ShowCallAmount();
  ShowRaiseTotal();
  ShowHand();
}

void StakesDisplay::ShowBets() const {
  for (int seat = 0; seat < SeatRing::SEAT_COUNT; ++seat) {
    const IPlayer* player = dealer->GetPlayer(seat);
    const Money bet = player ? player->CurrentBet() : Money(0);
    const auto index = static_cast<std::size_t>(seat);
    betStacks[index]->SetActive(bet > Money(0));
    betTexts[index]->text = bet > Money(0) ? Chips(bet) : "";
  }
}

void StakesDisplay::ShowInPlay() const {
  Money inPlay = dealer->potManager.TotalAmount();
  for (int seat = 0; seat < SeatRing::SEAT_COUNT; ++seat)
    if (const IPlayer* player = dealer->GetPlayer(seat)) inPlay += player->CurrentBet();
  inPlayText->text =
      inPlay > Money(0) ? LocalizedStrings::Format(LocalizedStrings::TOTAL_IN_PLAY(), Chips(inPlay)) : "";
}

// Only while the human faces a bet: the bet still to match, or the whole wallet when it cannot.
void StakesDisplay::ShowCallAmount() const {
  if (!dealer->callButton->interactable) {
    callAmountText->text.clear();
    return;
  }
  const IPlayer& human = *dealer->Human();
  callAmountText->text = Chips(Money::Min(dealer->CurrentAskingBet - human.CurrentBet(), human.Wallet()));
}

// The human's whole bet of the round once the raise is made: the call, the raise, at most all in.
void StakesDisplay::ShowRaiseTotal() const {
  const IPlayer* human = dealer->Human();
  if (!human) return;
  const Money total =
      Money::Min(dealer->CurrentAskingBet + dealer->AmountToRaise(), human->CurrentBet() + human->Wallet());
  raiseTotalText->text = LocalizedStrings::Format(LocalizedStrings::RAISE_TOTAL(), Chips(total));
}

void StakesDisplay::ShowHand() const {
  if (dealer->HandNumber() == 0 || !resultBanner->ShownLines().empty()) {
    handText->text.clear();
    return;
  }
  handText->text = LocalizedStrings::Format(LocalizedStrings::HAND_NUMBER(), std::to_string(dealer->HandNumber())) +
                   "  \u00b7  " + StreetName(dealer->Street());
}

}  // namespace Brimvale
