#pragma once

#include <chrono>

namespace Engine {

// Keeps presented frames at most one display refresh apart when the driver
// does not wait for the vertical sync itself (a virtual display, a software
// renderer), so an animation never spins the processor.
class FramePacer {
 public:
  explicit FramePacer(double refreshHz);
  // Sleeps until the next frame is due; call right after presenting.
  void WaitAfterPresent();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration _interval;
  Clock::time_point _last{};
};

}  // namespace Engine
