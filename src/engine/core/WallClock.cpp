#include "engine/core/WallClock.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string>

namespace Engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::TICKS_PER_SECOND>>;

std::function<std::int64_t()>& Source() {
  static std::function<std::int64_t()> source;
  return source;
}

// Seconds the local zone is ahead of universal time at the instant, daylight saving included.
// Reading the zone looks at the system's zone file every time, and the game stamps the time
// hundreds of times a hand: the offset of the last second asked for is kept, and the zone is
// read again for another second or when TZ changes. A new zone file is seen from the next second.
class ZoneOffsets {
 public:
  std::int64_t At(std::time_t seconds) {
    const char* zone = std::getenv("TZ");
    if (_known && seconds == _seconds && SameZone(zone)) return _offset;
    tzset();
    std::tm local{};
    _offset = localtime_r(&seconds, &local) == nullptr ? 0 : local.tm_gmtoff;
    _seconds = seconds;
    _zoneSet = zone != nullptr;
    _zone = zone ? zone : "";
    _known = true;
    return _offset;
  }

 private:
  bool SameZone(const char* zone) const { return (zone != nullptr) == _zoneSet && (!zone || _zone == zone); }

  bool _known = false;
  std::time_t _seconds = 0;
  std::int64_t _offset = 0;
  bool _zoneSet = false;
  std::string _zone;
};

std::int64_t ZoneOffsetSeconds(std::chrono::system_clock::time_point instant) {
  thread_local ZoneOffsets offsets;
  return offsets.At(std::chrono::system_clock::to_time_t(instant));
}

}  // namespace

std::int64_t WallClock::NowTicks() { return Source() ? Source()() : LocalTicks(std::chrono::system_clock::now()); }

void WallClock::UseSource(std::function<std::int64_t()> source) { Source() = std::move(source); }

std::int64_t WallClock::ParseTicks(std::string_view text) {
  std::int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  const bool whole = error == std::errc() && stop == end;
  return whole && ticks >= 0 && ticks <= MAX_TICKS ? ticks : 0;
}

// Whole seconds and the ticks left over are subtracted apart: neither difference can overflow.
double WallClock::SecondsBetween(std::int64_t from, std::int64_t to) {
  const std::int64_t seconds = to / TICKS_PER_SECOND - from / TICKS_PER_SECOND;
  const std::int64_t ticks = to % TICKS_PER_SECOND - from % TICKS_PER_SECOND;
  return static_cast<double>(seconds) + static_cast<double>(ticks) / static_cast<double>(TICKS_PER_SECOND);
}

std::int64_t WallClock::UtcTicks(std::chrono::system_clock::time_point instant) {
  return UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(instant.time_since_epoch()).count();
}

std::int64_t WallClock::LocalTicks(std::chrono::system_clock::time_point instant) {
  return UtcTicks(instant) + ZoneOffsetSeconds(instant) * TICKS_PER_SECOND;
}

}  // namespace Engine
