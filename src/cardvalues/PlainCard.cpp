#include "cardvalues/PlainCard.h"

namespace Brimvale {

PlainCard::PlainCard(Brimvale::Suit suit, Brimvale::Rank rank) : ICard(suit, rank) {}

std::vector<PlainCard> PlainCard::FullDeck() {
  std::vector<PlainCard> deck;
  deck.reserve(std::size(ALL_SUITS) * std::size(ALL_RANKS));
  for (Brimvale::Suit suit : ALL_SUITS) {
    for (Brimvale::Rank rank : ALL_RANKS) deck.emplace_back(suit, rank);
  }
  return deck;
}

std::string PlainCard::DisplayValue() const {
  std::string text(ToString(Suit()));
  text += '-';
  text += ToString(Rank());
  return text;
}

}  // namespace Brimvale
