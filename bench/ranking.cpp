// Hand ranking throughput: five-card rankers made directly, and best hands of
// seven cards (board first, hole cards last) found through the hold'em ranker.
#include <benchmark/benchmark.h>

#include <vector>

#include "RankingDeals.h"
#include "cardvalues/PlainCard.h"
#include "ranking/HoldemHandRanker.h"
#include "ranking/PokerHandRanker.h"

namespace {

using Brimvale::Bench::RANKING_DEALS;
using Brimvale::Bench::RankingDeals;

void SevenCardHands(benchmark::State& state) {
  std::vector<Brimvale::PlainCard> deck = Brimvale::PlainCard::FullDeck();
  const auto deals = RankingDeals<7>(deck);
  Brimvale::HoldemHandRanker ranker;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& c = deals[next++ % RANKING_DEALS];
    benchmark::DoNotOptimize(ranker.GetBestHandWithSevenCards(*c[0], *c[1], *c[2], *c[3], *c[4], *c[5], *c[6]));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.SetLabel("seven-card hands");
}
BENCHMARK(SevenCardHands);

void FiveCardHands(benchmark::State& state) {
  std::vector<Brimvale::PlainCard> deck = Brimvale::PlainCard::FullDeck();
  const auto deals = RankingDeals<5>(deck);
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& c = deals[next++ % RANKING_DEALS];
    benchmark::DoNotOptimize(Brimvale::PokerHandRanker(*c[0], *c[1], *c[2], *c[3], *c[4]));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.SetLabel("five-card hands");
}
BENCHMARK(FiveCardHands);

}  // namespace
