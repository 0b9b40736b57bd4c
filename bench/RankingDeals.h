#pragma once

// The deals the ranking is timed on, natively and in WebAssembly alike: the generator's numbers are
// the same everywhere, but each standard library shuffles with them in its own way, so the deck is
// shuffled here.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "cardvalues/PlainCard.h"

namespace Brimvale::Bench {

inline constexpr int RANKING_DEALS = 1 << 14;

// Random deals of CARD_COUNT different cards from the deck, the same on every build.
template <std::size_t CARD_COUNT>
std::vector<std::array<ICard*, CARD_COUNT>> RankingDeals(std::vector<PlainCard>& deck) {
  std::mt19937 generator(20240611);
  std::vector<ICard*> shuffled;
  for (PlainCard& card : deck) shuffled.push_back(&card);
  std::vector<std::array<ICard*, CARD_COUNT>> deals(RANKING_DEALS);
  for (auto& deal : deals) {
    for (std::size_t i = shuffled.size() - 1; i > 0; --i)
      std::swap(shuffled[i], shuffled[static_cast<std::size_t>(generator() % (i + 1))]);
    std::copy_n(shuffled.begin(), CARD_COUNT, deal.begin());
  }
  return deals;
}

}  // namespace Brimvale::Bench
