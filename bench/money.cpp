#include "engine/money/Money.h"

#include <benchmark/benchmark.h>

#include "engine/money/CurrencyFormat.h"

namespace {

using Engine::CurrencyFormat;
using Engine::Money;

// Chips moving between wallets and pots: whole amounts, and a blind with a fraction.
void BM_MoneyAdd(benchmark::State& state) {
  Money total = 0;
  const Money bet = state.range(0) == 0 ? Money(250) : Money::Parse("12.5");
  for (auto _ : state) {
    total += bet;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoneyAdd)->Arg(0)->Arg(1)->ArgNames({"fractional"});

void BM_MoneyDivide(benchmark::State& state) {
  const Money pot = Money::Parse("10000.75");
  for (auto _ : state) benchmark::DoNotOptimize(pot / 3);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoneyDivide);

// Every money label is formatted every frame.
void BM_CurrencyFormat(benchmark::State& state) {
  CurrencyFormat::SetLocale(state.range(0) == 0 ? "en_US.UTF-8" : "es_ES.UTF-8");
  Money amount = 5'000'000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CurrencyFormat::Format(amount));
    amount += 1;
  }
  state.SetItemsProcessed(state.iterations());
  CurrencyFormat::SetLocale("");
}
BENCHMARK(BM_CurrencyFormat)->Arg(0)->Arg(1)->ArgNames({"spanish"});

}  // namespace
