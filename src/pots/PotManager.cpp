#include "pots/PotManager.h"

#include <algorithm>

#include "engine/money/CurrencyFormat.h"
#include "players/IPlayer.h"
#include "pots/Losser.h"
#include "pots/Pot.h"
#include "pots/Winner.h"

namespace Brimvale {

using Engine::Money;

PotManager::PotManager() { Init(); }

void PotManager::Init() {
  _pots.clear();
  Show(HandPots(), {});
}

void PotManager::Show(const HandPots& pots, const std::array<IPlayer*, SeatOrder::SEAT_COUNT>& seatPlayers) {
  _shown = pots;
  _players = seatPlayers;
  _pots.resize(std::min(_pots.size(), pots.Pots().size()));
  ShowPots();
  ShowResults();
}

void PotManager::ShowPots() {
  const auto& pots = _shown.Pots();
  while (_pots.size() < pots.size()) _pots.push_back(std::make_shared<Pot>());
  for (std::size_t i = 0; i < pots.size(); ++i) {
    _pots[i]->SetAmount(pots[i].amount);
    std::vector<IPlayer*>& allIn = _pots[i]->AllInPlayers();
    allIn.clear();
    for (int seat : pots[i].allInSeats) allIn.push_back(_players[static_cast<std::size_t>(seat)]);
  }
}

void PotManager::ShowResults() {
  const auto& pots = _shown.Pots();
  for (std::size_t i = 0; i < pots.size(); ++i) {
    std::vector<std::shared_ptr<IWinner>> winners;
    std::vector<std::shared_ptr<ILosser>> losers;
    for (const HandPots::Winner& winner : pots[i].winners)
      winners.push_back(
          std::make_shared<Winner>(_players[static_cast<std::size_t>(winner.seat)], winner.amount, winner.hand));
    for (const HandPots::Loser& loser : pots[i].losers)
      losers.push_back(std::make_shared<Losser>(_players[static_cast<std::size_t>(loser.seat)], loser.hand));
    std::static_pointer_cast<Pot>(_pots[i])->Record(std::move(winners), std::move(losers));
  }
}

Money PotManager::TotalAmount() const {
  Money total = 0;
  for (const auto& pot : _pots) total += pot->Amount();
  return total;
}

bool PotManager::HoldsChipsOf(const IPlayer& player) const {
  const auto found = std::find(_players.begin(), _players.end(), &player);
  return found != _players.end() && _shown.HoldsChipsOf(static_cast<int>(found - _players.begin()));
}

std::string PotManager::TotalAmountText() const { return Engine::CurrencyFormat::Format(TotalAmount()); }

}  // namespace Brimvale
