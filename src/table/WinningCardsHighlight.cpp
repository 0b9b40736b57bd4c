#include "table/WinningCardsHighlight.h"

#include <algorithm>

#include "cards/Card.h"
#include "engine/core/Transform.h"

namespace Brimvale {

void WinningCardsHighlight::Show(const std::vector<Card*>& winning, const std::vector<Card*>& inPlay) {
  Clear();
  for (Card* card : inPlay) {
    _changed.push_back({card, card->IsDimmed(), card->transform().Position()});
    const bool wins = std::find(winning.begin(), winning.end(), card) != winning.end();
    if (wins) {
      card->SetDim(false);
      card->transform().Translate({0, 0, RAISE});
    } else {
      card->SetDim(true);
    }
  }
}

void WinningCardsHighlight::Clear() {
  for (const Changed& changed : _changed) {
    changed.card->SetDim(changed.dim);
    changed.card->transform().SetPosition(changed.position);
  }
  _changed.clear();
}

}  // namespace Brimvale
