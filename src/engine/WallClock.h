#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

// Local wall-clock time as 100-nanosecond ticks since 1 January of the year 1
// (proleptic Gregorian). Tests set the time.
class WallClock {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  // 1970-01-01 00:00:00 in ticks.
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

  static std::int64_t NowTicks();
  static void UseSource(std::function<std::int64_t()> source);  // empty restores the real clock

  // The instant as ticks of universal time.
  static std::int64_t UtcTicks(std::chrono::system_clock::time_point instant);
  // The instant as ticks of the local time zone's wall clock at that instant (TZ is re-read each call).
  static std::int64_t LocalTicks(std::chrono::system_clock::time_point instant);
};

}  // namespace Engine
