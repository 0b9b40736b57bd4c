#include "pots/Pot.h"

#include <algorithm>

#include "players/IPlayer.h"
#include "players/ISeat.h"
#include "pots/Losser.h"
#include "pots/Winner.h"
#include "ranking/HoldemHandRanker.h"

namespace Brimvale {

int Pot::CompetingPlayerComparer::Compare(const CompetingPlayer& x, const CompetingPlayer& y) const {
  const auto xValue = x.BestHand().RankValue();
  const auto yValue = y.BestHand().RankValue();
  if (xValue < yValue) return 1;
  if (xValue > yValue) return -1;
  return 0;
}

int Pot::GetHowManyWinners(const std::vector<CompetingPlayer>& potWinners) {
  const auto best = potWinners.front().BestHand().RankValue();
  const auto firstLoser = std::find_if(potWinners.begin(), potWinners.end(), [best](const CompetingPlayer& entry) {
    return entry.BestHand().RankValue() != best;
  });
  return static_cast<int>(firstLoser - potWinners.begin());
}

void Pot::DetermineWinnersAndLossers(const ICommunityCards& communityCards,
                                     const std::vector<IPlayer*>& competingPlayers) {
  _winners.clear();
  _lossers.clear();
  if (!competingPlayers.empty()) {
    HoldemHandRanker ranker;
    std::vector<CompetingPlayer> ranked;
    ranked.reserve(competingPlayers.size());
    for (IPlayer* player : competingPlayers) {
      const ISeat& seat = *player->Seat();
      ranked.emplace_back(
          player, ranker.GetBestHandWithSevenCards(*communityCards.FirstFlop(), *communityCards.SecondFlop(),
                                                   *communityCards.ThirdFlop(), *communityCards.Turn(),
                                                   *communityCards.River(), *seat.FirstCard(), *seat.SecondCard()));
    }
    std::stable_sort(ranked.begin(), ranked.end(), CompetingPlayerComparer());

    const int winnerCount = GetHowManyWinners(ranked);
    const Engine::Money share = (_pot / winnerCount).Truncate();
    const Engine::Money remainder = _pot - share * winnerCount;
    for (int i = 0; i < winnerCount; ++i) {
      const CompetingPlayer& entry = ranked[i];
      const Engine::Money amount = i == 0 ? share + remainder : share;
      _winners.push_back(std::make_shared<Winner>(entry.Player(), amount, entry.BestHand()));
      entry.Player()->SetWallet(entry.Player()->Wallet() + amount);
    }
    for (std::size_t i = winnerCount; i < ranked.size(); ++i)
      _lossers.push_back(std::make_shared<Losser>(ranked[i].Player(), ranked[i].BestHand()));
  }
  _pot = 0;
}

}  // namespace Brimvale
