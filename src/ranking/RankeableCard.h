#pragma once

#include <cstdint>
#include <string>

#include "cards/ICard.h"

namespace Brimvale {

// One card of a hand under evaluation, with the working value the ranker sorts
// by. The suit and rank are read from the card once, when the card is set, so
// that the evaluation never goes back to the card.
class RankeableCard {
 public:
  explicit RankeableCard(Brimvale::ICard& card) : RankeableCard(card, card.Suit(), card.Rank()) {}
  // For a card whose suit and rank the caller has already read.
  RankeableCard(Brimvale::ICard& card, Brimvale::Suit suit, Brimvale::Rank rank)
      : _card(&card),
        _rankValue(static_cast<std::int32_t>(rank)),
        _suit(static_cast<std::uint8_t>(suit)),
        _rank(static_cast<std::uint8_t>(rank)) {}

  Brimvale::ICard& ICard() const { return *_card; }
  // Also resets the working value to the card's rank number.
  void SetICard(Brimvale::ICard& card) { *this = RankeableCard(card); }

  std::int32_t RankValue() const { return _rankValue; }
  void SetRankValue(std::int32_t rankValue) { _rankValue = rankValue; }

  Brimvale::Suit Suit() const { return static_cast<Brimvale::Suit>(_suit); }
  Brimvale::Rank Rank() const { return static_cast<Brimvale::Rank>(_rank); }
  std::string DisplayValue() const { return _card->DisplayValue(); }

  // Positive when other is worth more: sorting by it puts the higher value first.
  std::int32_t CompareTo(const RankeableCard& other) const { return other._rankValue - _rankValue; }

 private:
  Brimvale::ICard* _card;
  std::int32_t _rankValue;
  // Held in a byte each to keep a hand of five within a few cache lines' reach.
  std::uint8_t _suit;
  std::uint8_t _rank;
};

}  // namespace Brimvale
