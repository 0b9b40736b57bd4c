/*
 * Fills the world texts of the hand list on Awake, numbering each name by its position in the
 * array.
 */
#include "screens/HelpHandRankings.h"

#include <string>

#include "engine/render/WorldText.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

void HelpHandRankings::Awake() {
  const std::pair<Engine::WorldText*, std::string> lines[] = {
      {royalFlushText, LocalizedStrings::ROYAL_FLUSH()},
      {straightFlushText, LocalizedStrings::STRAIGHT_FLUSH()},
      {fourOfAKindText, LocalizedStrings::FOUR_OF_A_KIND_LONG()},
      {fullHouseText, LocalizedStrings::FULL_HOUSE()},
      {flushText, LocalizedStrings::FLUSH()},
      {straightText, LocalizedStrings::STRAIGHT()},
      {threeOfAKindText, LocalizedStrings::THREE_OF_A_KIND_LONG()},
      {twoPairText, LocalizedStrings::TWO_PAIR()},
      {pairText, LocalizedStrings::PAIR()},
      {highCardText, LocalizedStrings::HIGH_CARD()},
  };
  int number = 1;
  for (auto& [label, text] : lines) {
    if (label) label->text = std::to_string(number) + ". " + text;
    // Counts on even when a label is null, so the other lines keep their numbers: without
    // fullHouseText, number 4, the flush still reads 5.
    ++number;
  }
}

}  // namespace Brimvale
