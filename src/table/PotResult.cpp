/*
 * Puts a judged pot into words: a title with the amount paid, then one line per winner. The best
 * losing hand is found first, because each winner's hand is described against it. Nothing is kept
 * between calls.
 */
#include "table/PotResult.h"

#include <algorithm>

#include "engine/money/CurrencyFormat.h"
#include "localization/LocalizedStrings.h"
#include "pots/ILosser.h"
#include "pots/IPot.h"
#include "pots/IWinner.h"
#include "ranking/PokerHandRanker.h"
#include "table/HandDescription.h"

namespace Brimvale {

using Engine::Money;

namespace {

// Null when the pot has no losers. Between equal hands the first is kept. The result points into
// the pot and is not owned, so it must not outlive it.
const PokerHandRanker* BestLosingHand(const IPot& pot) {
  const PokerHandRanker* best = nullptr;
  for (const auto& loser : pot.Lossers())
    if (!best || loser->WinningHand().RankValue() > best->RankValue()) best = &loser->WinningHand();
  return best;
}

// The amount is the sum of the winners' shares: two shares of 600 make a title of 1,200. Index 0
// is the main pot, others carry their index as the side pot's number, and more than one winner
// wraps the title as a split.
std::string Title(const IPot& pot, std::size_t potIndex) {
  Money paid = 0;
  for (const auto& winner : pot.Winners()) paid += winner->Amount();
  const std::string amount = Engine::CurrencyFormat::Format(paid);
  const std::string title =
      potIndex == 0 ? LocalizedStrings::Format(LocalizedStrings::MAIN_POT(), amount)
                    : LocalizedStrings::Format(LocalizedStrings::SIDE_POT(), {std::to_string(potIndex), amount});
  return pot.Winners().size() > 1 ? LocalizedStrings::Format(LocalizedStrings::SPLIT_POT(), title) : title;
}

}  // namespace

std::vector<std::string> PotResult::Lines(const IPot& pot, std::size_t potIndex, const NameOf& nameOf) {
  std::vector<std::string> lines{Title(pot, potIndex)};
  const PokerHandRanker* beaten = BestLosingHand(pot);
  for (const auto& winner : pot.Winners()) {
    const std::string hand = HandDescription::Of(winner->WinningHand(), beaten);
    const std::string amount = winner->AmountText();
    if (const auto name = nameOf(*winner->Player()))
      lines.push_back(LocalizedStrings::Format(LocalizedStrings::PLAYER_WINS_WITH(), {*name, amount, hand}));
    else
      lines.push_back(LocalizedStrings::Format(LocalizedStrings::YOU_WIN_WITH(), {amount, hand}));
  }
  return lines;
}

}  // namespace Brimvale
