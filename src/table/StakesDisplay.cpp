#include "table/StakesDisplay.h"

#include <optional>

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

// The texts are written out again only when what they show has moved: formatting amounts every
// frame was most of a headless frame's time.
template <typename Shown, typename Write>
void WriteWhenChanged(std::optional<Shown>& lastShown, const Shown& shown, Write write) {
  if (lastShown == shown) return;
  lastShown = shown;
  write();
}

}  // namespace

void StakesDisplay::Update() {
  const bool betsMoved = ShowBets();
  if (betsMoved || PotsMoved()) ShowInPlay();
  ShowCallAmount();
  ShowRaiseTotal();
  ShowHand();
}

bool StakesDisplay::ShowBets() {
  bool moved = false;
  for (int seat = 0; seat < SeatRing::SEAT_COUNT; ++seat) {
    const IPlayer* player = dealer->GetPlayer(seat);
    const Money bet = player ? player->CurrentBet() : Money(0);
    const auto index = static_cast<std::size_t>(seat);
    betStacks[index]->SetActive(bet > Money(0));
    WriteWhenChanged(_shownBets[index], bet, [&] {
      moved = true;
      betTexts[index]->text = bet > Money(0) ? Chips(bet) : "";
    });
  }
  return moved;
}

// Adding the pots and the bets up every frame was a good part of a frame's time: the pots are
// compared one by one instead, and added up only when one of them moves.
bool StakesDisplay::PotsMoved() {
  const auto& pots = dealer->potManager.Pots();
  bool moved = pots.size() != _seenPots.size();
  _seenPots.resize(pots.size());
  for (std::size_t i = 0; i < pots.size(); ++i) {
    const Money amount = pots[i]->Amount();
    if (amount == _seenPots[i]) continue;
    _seenPots[i] = amount;
    moved = true;
  }
  return moved;
}

void StakesDisplay::ShowInPlay() {
  Money inPlay = dealer->potManager.TotalAmount();
  for (const std::optional<Money>& bet : _shownBets) inPlay += bet.value_or(Money(0));
  WriteWhenChanged(_shownInPlay, inPlay, [&] {
    inPlayText->text =
        inPlay > Money(0) ? LocalizedStrings::Format(LocalizedStrings::TOTAL_IN_PLAY(), Chips(inPlay)) : "";
  });
}

// Only while the human faces a bet: the bet still to match, or the whole wallet when it cannot.
void StakesDisplay::ShowCallAmount() {
  std::optional<Money> toCall;
  if (dealer->callButton->interactable) {
    const IPlayer& human = *dealer->Human();
    toCall = Money::Min(dealer->CurrentAskingBet() - human.CurrentBet(), human.Wallet());
  }
  WriteWhenChanged(_shownCallAmount, toCall, [&] { callAmountText->text = toCall ? Chips(*toCall) : ""; });
}

// The human's whole bet of the round once the raise is made: the call, the raise, at most all in.
void StakesDisplay::ShowRaiseTotal() {
  const IPlayer* human = dealer->Human();
  if (!human) return;
  const Money total =
      Money::Min(dealer->CurrentAskingBet() + dealer->AmountToRaise(), human->CurrentBet() + human->Wallet());
  WriteWhenChanged(_shownRaiseTotal, total, [&] {
    raiseTotalText->text = LocalizedStrings::Format(LocalizedStrings::RAISE_TOTAL(), Chips(total));
  });
}

void StakesDisplay::ShowHand() {
  const bool hidden = dealer->HandNumber() == 0 || !resultBanner->ShownLines().empty();
  const HandShown shown{hidden ? 0 : dealer->HandNumber(), hidden ? TableStreet::None : dealer->Street()};
  WriteWhenChanged(_shownHand, shown, [&] {
    if (hidden) {
      handText->text.clear();
      return;
    }
    handText->text = LocalizedStrings::Format(LocalizedStrings::HAND_NUMBER(), std::to_string(shown.number)) +
                     "  \u00b7  " + StreetName(shown.street);
  });
}

}  // namespace Brimvale
