#include "RestlessWallClock.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

namespace Brimvale {

namespace {
constexpr std::int64_t SECOND = Engine::WallClock::TICKS_PER_SECOND;
// 31 December 9999, the last day of the calendar.
constexpr std::int64_t LAST_TICK = 3'155'378'975'999'999'999;
// About once in forty frames the player sets the clock.
constexpr int FRAMES_PER_SETTING = 40;
}  // namespace

bool RestlessWallClock::Advance(double seconds, Engine::SeededRandom& choices) {
  MoveBy(static_cast<std::int64_t>(seconds * static_cast<double>(SECOND)));
  if (choices.Range(0, FRAMES_PER_SETTING) != 0) return false;
  // Mostly forward, far enough to pass the one-hour and four-hour timers; a
  // third of the time back, into the middle of a countdown or before it began.
  const int hours = choices.Range(0, 6) == 0 ? 48 : 5;
  const std::int64_t jump = choices.Range(1, hours * 3600) * SECOND + choices.Range(0, static_cast<int>(SECOND));
  MoveBy(choices.Range(0, 3) == 0 ? -jump : jump);
  return true;
}

// Steps are at most days long, so the sum cannot overflow before it is clamped.
void RestlessWallClock::MoveBy(std::int64_t ticks) { _ticks = std::clamp<std::int64_t>(_ticks + ticks, 0, LAST_TICK); }

}  // namespace Brimvale
