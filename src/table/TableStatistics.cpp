#include "table/TableStatistics.h"

#include <optional>

#include "players/IPlayer.h"
#include "pots/ILosser.h"
#include "pots/IWinner.h"
#include "pots/PotManager.h"

namespace Brimvale {

using Engine::Money;

void TableStatistics::HandDealt(const IPlayer* human) {
  if (human && human->IsPlaying()) _statistics.AddHandPlayed();
}

void TableStatistics::UncontestedWin(const IPlayer& winner, const Money& amount) {
  if (winner.IsHumanPlayer()) _statistics.AddHandWon(amount);
}

void TableStatistics::Showdown(const PotManager& pots, const IPlayer* human) {
  if (!human || human->Folded()) return;
  Money won;
  std::optional<PokerHandRanker> shown;
  for (const auto& pot : pots.Pots()) {
    for (const auto& winner : pot->Winners()) {
      if (winner->Player() != human) continue;
      won += winner->Amount();
      shown = winner->WinningHand();
    }
    for (const auto& loser : pot->Lossers())
      if (loser->Player() == human) shown = loser->WinningHand();
  }
  if (won > Money(0)) _statistics.AddHandWon(won);
  if (shown) _statistics.OfferShownHand({shown->RankValue(), static_cast<std::int32_t>(shown->HandRank())});
}

void TableStatistics::PeekPaid(const Money& price) { _statistics.AddChipsSpentOnPeek(price); }

}  // namespace Brimvale
