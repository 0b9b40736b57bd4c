#include "pots/PotManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/money/CurrencyFormat.h"
#include "players/IPlayer.h"
#include "players/ISeat.h"
#include "players/PlayerHandSeat.h"
#include "pots/Losser.h"
#include "pots/Pot.h"
#include "pots/Winner.h"

namespace Brimvale {

using Engine::Money;

PotManager::PotManager() { Init(); }

void PotManager::Init() {
  _rules = HandPots();
  _places.clear();
  _pots.clear();
  ShowPots();
}

int PotManager::PlaceOf(IPlayer* player) {
  const auto found = std::find(_places.begin(), _places.end(), player);
  if (found != _places.end()) return static_cast<int>(found - _places.begin());
  if (_places.size() == SeatOrder::SEAT_COUNT) throw std::logic_error("A hand has at most five players.");
  _places.push_back(player);
  return static_cast<int>(_places.size()) - 1;
}

SeatOrder::Seats PotManager::SeatsOf(const std::vector<IPlayer*>& playingPlayers) {
  SeatOrder::Seats seats{};
  for (IPlayer* player : playingPlayers) {
    // Every player given here is in the hand, whatever it says of itself.
    HandSeat& seat = seats[static_cast<std::size_t>(PlaceOf(player))] = HandSeatOf(*player);
    seat.playing = true;
  }
  return seats;
}

void PotManager::ShowPots() {
  const auto& pots = _rules.Pots();
  while (_pots.size() < pots.size()) _pots.push_back(std::make_shared<Pot>());
  for (std::size_t i = 0; i < pots.size(); ++i) {
    _pots[i]->SetAmount(pots[i].amount);
    std::vector<IPlayer*>& allIn = _pots[i]->AllInPlayers();
    allIn.clear();
    for (int place : pots[i].allInSeats) allIn.push_back(_places[static_cast<std::size_t>(place)]);
  }
}

Money PotManager::TotalAmount() const {
  Money total = 0;
  for (const auto& pot : _pots) total += pot->Amount();
  return total;
}

bool PotManager::HoldsChipsOf(const IPlayer& player) const {
  const auto found = std::find(_places.begin(), _places.end(), &player);
  return found != _places.end() && _rules.HoldsChipsOf(static_cast<int>(found - _places.begin()));
}

std::string PotManager::TotalAmountText() const { return Engine::CurrencyFormat::Format(TotalAmount()); }

void PotManager::TakeBets(const std::vector<IPlayer*>& playingPlayers) {
  SeatOrder::Seats seats = SeatsOf(playingPlayers);
  _rules.TakeBets(seats);
  for (IPlayer* player : playingPlayers) {
    const HandSeat& seat = seats[static_cast<std::size_t>(PlaceOf(player))];
    player->SetCurrentBet(seat.bet);
    player->SetPreviouslyPlayedAllIn(seat.previouslyAllIn);
  }
  ShowPots();
}

void PotManager::Showdown(const ICommunityCards& communityCards, const std::vector<IPlayer*>& playingPlayers) {
  SeatOrder::Seats seats = SeatsOf(playingPlayers);
  std::array<HandPots::HoleCards, SeatOrder::SEAT_COUNT> holeCards{};
  for (IPlayer* player : playingPlayers)
    holeCards[static_cast<std::size_t>(PlaceOf(player))] = {player->Seat()->FirstCard(), player->Seat()->SecondCard()};
  _rules.Showdown(communityCards, holeCards, seats);
  for (IPlayer* player : playingPlayers) {
    const Money& wallet = seats[static_cast<std::size_t>(PlaceOf(player))].wallet;
    if (wallet != player->Wallet()) player->SetWallet(wallet);
  }
  ShowPots();
  ShowResults();
}

void PotManager::ShowResults() {
  const auto& pots = _rules.Pots();
  for (std::size_t i = 0; i < pots.size(); ++i) {
    std::vector<std::shared_ptr<IWinner>> winners;
    std::vector<std::shared_ptr<ILosser>> losers;
    for (const HandPots::Winner& winner : pots[i].winners)
      winners.push_back(
          std::make_shared<Winner>(_places[static_cast<std::size_t>(winner.seat)], winner.amount, winner.hand));
    for (const HandPots::Loser& loser : pots[i].losers)
      losers.push_back(std::make_shared<Losser>(_places[static_cast<std::size_t>(loser.seat)], loser.hand));
    std::static_pointer_cast<Pot>(_pots[i])->Record(std::move(winners), std::move(losers));
  }
}

void PotManager::Show(const HandPots& pots, const std::array<IPlayer*, SeatOrder::SEAT_COUNT>& seatPlayers) {
  _rules = pots;
  _places.assign(seatPlayers.begin(), seatPlayers.end());
  _pots.resize(std::min(_pots.size(), pots.Pots().size()));
  ShowPots();
  ShowResults();
}

void PotManager::Empty() {
  _rules.Empty();
  ShowPots();
}

}  // namespace Brimvale
