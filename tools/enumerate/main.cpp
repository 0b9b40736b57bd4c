// holdem-enumerate 5|7: ranks every five-card or every seven-card hand of the
// deck, prints how many fall in each category ("Category count", best first)
// and, as the last line, the seconds the ranking took.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cards/CardCombinations.h"
#include "cards/PlainCard.h"
#include "ranking/HoldemHandRanker.h"
#include "ranking/PokerHandRank.h"
#include "ranking/PokerHandRanker.h"

namespace {

using Brimvale::ICard;
using Brimvale::PokerHandRank;
using CategoryCounts = std::array<std::int64_t, std::size(Brimvale::ALL_POKER_HAND_RANKS) + 1>;

void CountFiveCardHands(std::span<ICard* const> deck, CategoryCounts& counts) {
  Brimvale::CardCombinations<5>::ForEach(deck, [&](const auto& hand) {
    const Brimvale::PokerHandRanker ranker(*hand[0], *hand[1], *hand[2], *hand[3], *hand[4]);
    ++counts[static_cast<std::size_t>(ranker.HandRank())];
  });
}

// The first five cards of each choice stand for the board in dealing order,
// the last two for the hole cards.
void CountSevenCardHands(std::span<ICard* const> deck, CategoryCounts& counts) {
  Brimvale::HoldemHandRanker ranker;
  Brimvale::CardCombinations<7>::ForEach(deck, [&](const auto& hand) {
    const PokerHandRank handRank =
        ranker.GetBestHandWithSevenCards(*hand[0], *hand[1], *hand[2], *hand[3], *hand[4], *hand[5], *hand[6])
            .HandRank();
    ++counts[static_cast<std::size_t>(handRank)];
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view cardCount = argc == 2 ? argv[1] : "";
  if (cardCount != "5" && cardCount != "7") {
    std::fprintf(stderr, "usage: holdem-enumerate 5|7\n");
    return 2;
  }

  std::vector<Brimvale::PlainCard> cards = Brimvale::PlainCard::FullDeck();
  std::vector<ICard*> deck;
  for (Brimvale::PlainCard& card : cards) deck.push_back(&card);

  CategoryCounts counts{};
  const auto start = std::chrono::steady_clock::now();
  if (cardCount == "5") {
    CountFiveCardHands(deck, counts);
  } else {
    CountSevenCardHands(deck, counts);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  for (auto handRank = std::rbegin(Brimvale::ALL_POKER_HAND_RANKS);
       handRank != std::rend(Brimvale::ALL_POKER_HAND_RANKS); ++handRank) {
    std::printf("%s %lld\n", std::string(Brimvale::ToString(*handRank)).c_str(),
                static_cast<long long>(counts[static_cast<std::size_t>(*handRank)]));
  }
  std::printf("%.3f\n", elapsed.count());
  return 0;
}
