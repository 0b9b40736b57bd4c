#pragma once

#include <cstdint>

namespace Engine {
class SeededRandom;
}

namespace Brimvale {

// The device's wall clock in the hands of a restless player: it runs on with
// the game, and now and then it is set forward or back by seconds to days.
// It never leaves the calendar that tick counts can hold.
class RestlessWallClock {
 public:
  explicit RestlessWallClock(std::int64_t startTicks) : _ticks(startTicks) {}

  // Runs the clock on by a frame's game time; sometimes sets it as well. Returns whether it was set.
  bool Advance(double seconds, Engine::SeededRandom& choices);
  std::int64_t Ticks() const { return _ticks; }

 private:
  void MoveBy(std::int64_t ticks);

  std::int64_t _ticks;
};

}  // namespace Brimvale
