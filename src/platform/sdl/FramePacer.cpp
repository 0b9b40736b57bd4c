#include "platform/sdl/FramePacer.h"

#include <thread>

namespace Engine {

namespace {
// A little less than a refresh, so a driver that does wait is never slowed further.
constexpr double SLACK = 0.9;
}  // namespace

FramePacer::FramePacer(double refreshHz)
    : _interval(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(SLACK / (refreshHz > 0 ? refreshHz : 60.0)))) {}

void FramePacer::WaitAfterPresent() {
  Clock::time_point now = Clock::now();
  Clock::time_point due = _last + _interval;
  if (now < due) {
    std::this_thread::sleep_until(due);
    now = due;
  }
  _last = now;
}

}  // namespace Engine
