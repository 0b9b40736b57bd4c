#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {

// Local wall-clock time as 100-nanosecond ticks since 1 January of the year 1
// (proleptic Gregorian). Tests set the time.
class WallClock {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  // 1970-01-01 00:00:00 in ticks.
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
  // The last tick of 31 December 9999: no stored instant lies beyond the calendar.
  static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

  static std::int64_t NowTicks();
  static void UseSource(std::function<std::int64_t()> source);  // empty restores the real clock

  // A stored instant: the plain decimal text of a tick count from 0 to MAX_TICKS.
  // Anything else (a sign, a space, digits beyond the calendar) reads as 0, long ago.
  static std::int64_t ParseTicks(std::string_view text);
  // Seconds from one instant to another (negative when to is earlier), for any two
  // tick counts: the difference is taken without overflowing 64 bits.
  static double SecondsBetween(std::int64_t from, std::int64_t to);

  // The instant as ticks of universal time.
  static std::int64_t UtcTicks(std::chrono::system_clock::time_point instant);
  // The instant as ticks of the local time zone's wall clock at that instant (a change of TZ is seen at once).
  static std::int64_t LocalTicks(std::chrono::system_clock::time_point instant);
};

}  // namespace Engine
