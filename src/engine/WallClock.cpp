/*
 * Turns system clock instants into tick counts, first universal and then shifted by the local
 * zone's offset. NowTicks prefers an installed source, whose value is returned as it is, with no
 * zone shift.
 */
#include "engine/WallClock.h"

#include <ctime>

namespace Engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::TICKS_PER_SECOND>>;

std::function<std::int64_t()>& Source() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static std::function<std::int64_t()> source;
  return source;
}

// Seconds the local zone is ahead of universal time at the instant, daylight saving included.
std::int64_t ZoneOffsetSeconds(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  tzset();
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

}  // namespace

std::int64_t WallClock::NowTicks() {
  return Source() ? Source()() : LocalTicks(std::chrono::system_clock::now());
}

void WallClock::UseSource(std::function<std::int64_t()> source) { Source() = std::move(source); }

std::int64_t WallClock::UtcTicks(std::chrono::system_clock::time_point instant) {
  // Rounding goes down, not towards zero, so instants before 1970 land in the right tick too.
  return UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(instant.time_since_epoch()).count();
}

std::int64_t WallClock::LocalTicks(std::chrono::system_clock::time_point instant) {
  // Two hours ahead adds 7,200 * 10,000,000 = 72,000,000,000 ticks.
  return UtcTicks(instant) + ZoneOffsetSeconds(instant) * TICKS_PER_SECOND;
}

}  // namespace Engine
