#pragma once

#include <string>
#include <utility>

#include "cardvalues/Rank.h"
#include "cardvalues/Suit.h"

namespace Brimvale {

// A card as the rules see it. Properties are a getter named after the property
// and a setter named Set + the property.
//
// The face (suit and rank) is held here rather than behind the interface: the
// ranking reads seven of them a hand and the bots rank thousands of hands a
// decision, and in the browser the calls through the interface took two thirds
// of the ranking's time.
class ICard {
 public:
  virtual ~ICard() = default;

  Brimvale::Suit Suit() const { return _suit; }
  void SetSuit(Brimvale::Suit suit) { _suit = suit; }
  Brimvale::Rank Rank() const { return _rank; }
  void SetRank(Brimvale::Rank rank) { _rank = rank; }
  std::pair<Brimvale::Suit, Brimvale::Rank> SuitAndRank() const { return {_suit, _rank}; }

  // True while the card shows its face.
  virtual bool IsFlipped() const = 0;
  virtual void SetIsFlipped(bool flipped) = 0;
  // True once the deck has handed the card out.
  virtual bool HasBeenDealed() const = 0;
  virtual void SetHasBeenDealed(bool dealt) = 0;
  // Suit name, "-" and rank name, e.g. "Hearts-Ten".
  virtual std::string DisplayValue() const = 0;
  virtual void Flip() = 0;
  virtual void SetDim(bool dim) = 0;

 protected:
  ICard() = default;
  ICard(Brimvale::Suit suit, Brimvale::Rank rank) : _suit(suit), _rank(rank) {}

 private:
  Brimvale::Suit _suit = Brimvale::Suit::Spades;
  Brimvale::Rank _rank = Brimvale::Rank::Ace;
};

}  // namespace Brimvale
