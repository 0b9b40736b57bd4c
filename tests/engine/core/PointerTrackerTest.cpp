#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "engine/input/PointerTracker.h"

namespace Engine {
namespace {

// A backend's queue: each frame applies the events in order until one has to wait.
class Backend {
 public:
  void Queue(std::function<bool(PointerTracker&)> event) { _queued.push_back(std::move(event)); }
  InputState NextFrame() {
    _pointers.BeginFrame();
    while (!_queued.empty() && _queued.front()(_pointers)) _queued.pop_front();
    return _pointers.EndFrame();
  }
  std::size_t Queued() const { return _queued.size(); }

 private:
  std::deque<std::function<bool(PointerTracker&)>> _queued;
  PointerTracker _pointers;
};

std::vector<TouchPhase> Phases(const InputState& frame) {
  std::vector<TouchPhase> phases;
  for (const Touch& touch : frame.touches) phases.push_back(touch.phase);
  return phases;
}

// Two fingers on a phone: the second one, landing while the first is held, is ignored to its
// lift, and the first one's own lift behind it is not held up, so the input never stalls.
TEST(PointerTracker, ASecondFingerNeverHoldsUpTheFirstOnesLift) {
  Backend input;
  input.Queue([](PointerTracker& p) { return p.FingerDown(1, {10, 10}); });
  EXPECT_EQ(Phases(input.NextFrame()), std::vector{TouchPhase::Began});
  input.Queue([](PointerTracker& p) { return p.FingerDown(2, {500, 500}); });
  input.Queue([](PointerTracker& p) { return p.FingerUp(1, {12, 10}); });
  EXPECT_EQ(Phases(input.NextFrame()), std::vector{TouchPhase::Ended});
  EXPECT_EQ(input.Queued(), 0u);
  input.Queue([](PointerTracker& p) { return p.FingerMove(2, {520, 500}); });
  input.Queue([](PointerTracker& p) { return p.FingerUp(2, {520, 500}); });
  EXPECT_TRUE(input.NextFrame().touches.empty()) << "the ignored finger is never listed";

  // A finger afterwards is the first touch again.
  input.Queue([](PointerTracker& p) { return p.FingerDown(3, {40, 40}); });
  const InputState next = input.NextFrame();
  ASSERT_EQ(Phases(next), std::vector{TouchPhase::Began});
  EXPECT_EQ(next.touches[0].position, (Vector2{40, 40}));
}

// A finger landing in the frame the first one lifts waits a frame, so that its press is the
// first touch of a frame of its own and not hidden behind the lift.
TEST(PointerTracker, AFingerLandingAsTheOtherLiftsPressesInTheNextFrame) {
  Backend input;
  input.Queue([](PointerTracker& p) { return p.FingerDown(1, {10, 10}); });
  input.NextFrame();
  input.Queue([](PointerTracker& p) { return p.FingerUp(1, {10, 10}); });
  input.Queue([](PointerTracker& p) { return p.FingerDown(2, {300, 300}); });
  EXPECT_EQ(Phases(input.NextFrame()), std::vector{TouchPhase::Ended});
  const InputState next = input.NextFrame();
  ASSERT_EQ(Phases(next), std::vector{TouchPhase::Began});
  EXPECT_EQ(next.touches[0].position, (Vector2{300, 300}));
}

// A release of a button that was pressed outside the window releases nothing.
TEST(PointerTracker, AMouseReleaseWithoutItsPressIsNoRelease) {
  Backend input;
  input.Queue([](PointerTracker& p) { return p.MouseUp({5, 5}); });
  const InputState frame = input.NextFrame();
  EXPECT_FALSE(frame.mouseUp);
  EXPECT_FALSE(frame.mouseHeld);
  EXPECT_EQ(frame.mousePosition, (Vector2{5, 5}));
}

}  // namespace
}  // namespace Engine
