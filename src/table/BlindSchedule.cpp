#include "table/BlindSchedule.h"

#include <cstdint>
#include <utility>

namespace Brimvale {

namespace {
// Wallet bound (inclusive) and its half blind; the ratio is 500 at first, mostly 400.
constexpr std::pair<std::int64_t, std::int64_t> HALF_BLINDS[] = {
    {10000, 20},
    {40000, 100},
    {80000, 200},
    {200000, 500},
    {400000, 1000},
    {800000, 2000},
    {2000000, 5000},
    {4000000, 10000},
    {8000000, 20000},
    {16000000, 40000},
    {40000000, 100000},
    {80000000, 200000},
    {160000000, 400000},
    {200000000, 500000},
    {400000000, 1000000},
    {800000000, 2000000},
    {2000000000, 5000000},
    {4000000000, 10000000},
    {8000000000, 20000000},
    {20000000000, 50000000},
    {100000000000, 250000000},
    {200000000000, 500000000},
    {500000000000, 2500000000},
};
constexpr std::int64_t HALF_BLIND_ABOVE_ALL = 5000000000;
}  // namespace

Engine::Money BlindSchedule::CalculateHalfBlind(const Engine::Money& wallet) {
  for (auto [bound, halfBlind] : HALF_BLINDS)
    if (wallet <= Engine::Money(static_cast<long long>(bound))) return Engine::Money(static_cast<long long>(halfBlind));
  return Engine::Money(static_cast<long long>(HALF_BLIND_ABOVE_ALL));
}

}  // namespace Brimvale
