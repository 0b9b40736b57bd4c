#pragma once

#include <string>
#include <vector>

#include "cardvalues/ICard.h"

namespace Brimvale {

// A card that is only a value: no object on the table. Tools, tests, pots and
// bots use it wherever a card is needed without a screen.
class PlainCard final : public ICard {
 public:
  PlainCard(Brimvale::Suit suit, Brimvale::Rank rank);

  // The 52 cards, suit by suit in suit order, ace to king within a suit.
  static std::vector<PlainCard> FullDeck();

  bool IsFlipped() const override { return _isFlipped; }
  void SetIsFlipped(bool flipped) override { _isFlipped = flipped; }
  bool HasBeenDealed() const override { return _hasBeenDealed; }
  void SetHasBeenDealed(bool dealt) override { _hasBeenDealed = dealt; }
  std::string DisplayValue() const override;
  void Flip() override { _isFlipped = !_isFlipped; }
  void SetDim(bool dim) override { _dim = dim; }
  bool Dim() const { return _dim; }

 private:
  bool _isFlipped = false;
  bool _hasBeenDealed = false;
  bool _dim = false;
};

}  // namespace Brimvale
