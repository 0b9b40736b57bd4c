// The seven-card hands of bench_ranking's SevenCardHands, the same deals in the same order, timed in
// node: prints the nanoseconds one hand takes.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "RankingDeals.h"
#include "cardvalues/PlainCard.h"
#include "ranking/HoldemHandRanker.h"

namespace {

using Brimvale::ICard;

constexpr int ROUNDS = 200;

// One pass over the deals. A function of its own, called again and again: the browser's engine
// compiles a function well only from its next call on, so a loop that never returns stays slow.
__attribute__((noinline)) long long RankAll(Brimvale::HoldemHandRanker& ranker,
                                            const std::vector<std::array<ICard*, 7>>& deals) {
  long long sum = 0;
  for (const auto& c : deals) {
    const Brimvale::PokerHandRanker hand =
        ranker.GetBestHandWithSevenCards(*c[0], *c[1], *c[2], *c[3], *c[4], *c[5], *c[6]);
    // The five cards too, which the native benchmark keeps whole: the value alone would let the
    // linker drop the picking of the cards.
    sum += hand.RankValue() + static_cast<int>(hand.Card1().Rank()) + static_cast<int>(hand.Card2().Rank()) +
           static_cast<int>(hand.Card3().Rank()) + static_cast<int>(hand.Card4().Rank()) +
           static_cast<int>(hand.Card5().Rank());
  }
  return sum;
}

}  // namespace

int main() {
  std::vector<Brimvale::PlainCard> deck = Brimvale::PlainCard::FullDeck();
  const auto deals = Brimvale::Bench::RankingDeals<7>(deck);
  Brimvale::HoldemHandRanker ranker;
  long long sum = 0;
  double best = 1e30;
  // The best of several runs, as a warmed-up benchmark would report it.
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < ROUNDS; ++round) sum += RankAll(ranker, deals);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = std::min(best, seconds * 1e9 / (static_cast<double>(ROUNDS) * Brimvale::Bench::RANKING_DEALS));
  }
  std::printf("%.2f ns per seven-card hand (checksum %lld)\n", best, sum);
}
