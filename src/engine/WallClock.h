#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// Local wall-clock time as 100-nanosecond ticks since 1 January of the year 1
// (proleptic Gregorian). Tests set the time.
class WallClock {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  static std::int64_t NowTicks();
  static void UseSource(std::function<std::int64_t()> source);  // empty restores the real clock
};

}  // namespace Engine
