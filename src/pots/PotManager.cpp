#include "pots/PotManager.h"

#include <algorithm>

#include "engine/money/CurrencyFormat.h"
#include "players/IPlayer.h"
#include "pots/Pot.h"

namespace Brimvale {

int PotManager::PlayerAmountComparer::Compare(const IPlayer& x, const IPlayer& y) const {
  if (x.CurrentBet() > y.CurrentBet()) return 1;
  if (x.CurrentBet() < y.CurrentBet()) return -1;
  return 0;
}

PotManager::PotManager() { Init(); }

void PotManager::Init() {
  _pots.clear();
  _contributions.clear();
  OpenPot();
}

void PotManager::OpenPot() {
  _pots.push_back(std::make_shared<Pot>());
  _contributions.emplace_back();
}

Engine::Money PotManager::TotalAmount() const {
  Engine::Money total = 0;
  for (const auto& pot : _pots) total += pot->Amount();
  return total;
}

bool PotManager::HoldsChipsOf(const IPlayer& player) const {
  return std::any_of(_contributions.begin(), _contributions.end(), [&player](const auto& pot) {
    return std::any_of(pot.begin(), pot.end(), [&player](const auto& entry) { return entry.first == &player; });
  });
}

std::string PotManager::TotalAmountText() const { return Engine::CurrencyFormat::Format(TotalAmount()); }

void PotManager::TakeBets(const std::vector<IPlayer*>& playingPlayers) {
  if (ThereAreAllInPlayers(playingPlayers)) ConsumeAllInBets(playingPlayers);
  ConsumeBets(playingPlayers);
}

void PotManager::TakeFrom(IPlayer& player, const Engine::Money& amount, Engine::Money& total) {
  player.SetCurrentBet(player.CurrentBet() - amount);
  total += amount;
  if (amount != 0) _contributions.back()[&player] += amount;
}

void PotManager::ConsumeBets(const std::vector<IPlayer*>& playingPlayers) {
  Engine::Money total = 0;
  for (IPlayer* player : playingPlayers) TakeFrom(*player, player->CurrentBet(), total);
  CurrentPot().SetAmount(CurrentPot().Amount() + total);
}

void PotManager::ConsumeAllInBets(const std::vector<IPlayer*>& playingPlayers) {
  RecordAllInsForNothing(playingPlayers);
  for (IPlayer* allInPlayer : GetAllInPlayersSortedByIncreasingAmount(playingPlayers)) {
    // An earlier level of the same amount has taken this bet already and recorded the player.
    const Engine::Money level = allInPlayer->CurrentBet();
    if (level > 0) ConsumeLevel(level, playingPlayers);
  }
}

void PotManager::RecordAllInsForNothing(const std::vector<IPlayer*>& playingPlayers) {
  bool recorded = false;
  for (IPlayer* player : playingPlayers) {
    if (IsPlayerBettingInRoundAllIn(*player) && !(player->CurrentBet() > 0)) {
      player->SetPreviouslyPlayedAllIn(true);
      CurrentPot().AllInPlayers().push_back(player);
      recorded = true;
    }
  }
  if (recorded) OpenPot();
}

void PotManager::ConsumeLevel(const Engine::Money& level, const std::vector<IPlayer*>& playingPlayers) {
  Engine::Money levelTotal = 0;
  for (IPlayer* player : playingPlayers) {
    if (player->LastPlayAction() == PlayAction::Fold) {
      // A folded bet is cut like any other, so nobody wins more of it than they matched.
      TakeFrom(*player, Engine::Money::Min(level, player->CurrentBet()), levelTotal);
    } else if (player->LastPlayAction() != PlayAction::AllIn) {
      TakeFrom(*player, level, levelTotal);
    } else if (IsPlayerBettingInRoundAllIn(*player)) {
      TakeFrom(*player, level, levelTotal);
      if (!(player->CurrentBet() > 0)) {
        player->SetPreviouslyPlayedAllIn(true);
        CurrentPot().AllInPlayers().push_back(player);
      }
    }
  }
  CurrentPot().SetAmount(CurrentPot().Amount() + levelTotal);
  OpenPot();
}

bool PotManager::ThereAreAllInPlayers(const std::vector<IPlayer*>& playingPlayers) const {
  return std::any_of(playingPlayers.begin(), playingPlayers.end(),
                     [](const IPlayer* player) { return IsPlayerBettingInRoundAllIn(*player); });
}

std::vector<IPlayer*> PotManager::GetAllInPlayersSortedByIncreasingAmount(
    const std::vector<IPlayer*>& playingPlayers) const {
  std::vector<IPlayer*> allInPlayers;
  std::copy_if(playingPlayers.begin(), playingPlayers.end(), std::back_inserter(allInPlayers),
               [](const IPlayer* player) { return IsPlayerBettingInRoundAllIn(*player); });
  std::sort(allInPlayers.begin(), allInPlayers.end(), PlayerAmountComparer());
  return allInPlayers;
}

bool PotManager::IsPlayerBettingInRoundAllIn(const IPlayer& player) {
  return player.LastPlayAction() == PlayAction::AllIn && !player.PreviouslyPlayedAllIn();
}

std::vector<IPlayer*> PotManager::GetCompetingPlayers(const std::vector<IPlayer*>& playingPlayers) const {
  std::vector<IPlayer*> competing;
  std::copy_if(playingPlayers.begin(), playingPlayers.end(), std::back_inserter(competing),
               [](const IPlayer* player) { return !player->Folded() && !player->PreviouslyPlayedAllIn(); });
  return competing;
}

void PotManager::AddAllInPlayersToCompetingPlayers(const std::vector<IPlayer*>& allInPlayers,
                                                   std::vector<IPlayer*>& competingPlayers) {
  competingPlayers.insert(competingPlayers.end(), allInPlayers.begin(), allInPlayers.end());
}

void PotManager::Showdown(const ICommunityCards& communityCards, const std::vector<IPlayer*>& playingPlayers) {
  std::vector<IPlayer*> competing = GetCompetingPlayers(playingPlayers);
  for (std::size_t index = _pots.size(); index-- > 0;) {
    IPot& pot = *_pots[index];
    AddAllInPlayersToCompetingPlayers(pot.AllInPlayers(), competing);
    if (competing.empty()) ReturnToContributors(index);
    pot.DetermineWinnersAndLossers(communityCards, competing);
  }
}

void PotManager::ReturnToContributors(std::size_t potIndex) {
  IPot& pot = *_pots[potIndex];
  for (auto& [player, amount] : _contributions[potIndex]) {
    player->SetWallet(player->Wallet() + amount);
    pot.SetAmount(pot.Amount() - amount);
  }
  _contributions[potIndex].clear();
}

}  // namespace Brimvale
