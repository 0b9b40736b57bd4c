#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "cards/ICard.h"

namespace Brimvale {

// Walks every way of choosing SIZE cards out of a set, each choice once, the
// chosen cards in the order of the set.
template <std::size_t SIZE>
class CardCombinations {
 public:
  using Combination = std::array<ICard*, SIZE>;

  template <typename Visit>
  static void ForEach(std::span<ICard* const> cards, Visit&& visit) {
    const std::size_t count = cards.size();
    if (count < SIZE) return;
    std::array<std::size_t, SIZE> indexes{};
    Combination chosen{};
    for (std::size_t i = 0; i < SIZE; ++i) {
      indexes[i] = i;
      chosen[i] = cards[i];
    }
    while (true) {
      visit(static_cast<const Combination&>(chosen));
      // Advance the rightmost index that still has room, and restart the ones after it.
      std::size_t i = SIZE;
      while (i > 0 && indexes[i - 1] == count - SIZE + i - 1) --i;
      if (i == 0) return;
      --i;
      ++indexes[i];
      chosen[i] = cards[indexes[i]];
      for (std::size_t j = i + 1; j < SIZE; ++j) {
        indexes[j] = indexes[j - 1] + 1;
        chosen[j] = cards[indexes[j]];
      }
    }
  }
};

}  // namespace Brimvale
