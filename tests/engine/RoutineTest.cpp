#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/HeadlessApp.h"

using namespace Engine;

namespace {

// Records the game time at which each step of its routines ran.
struct Recorder : ComponentOf<Recorder> {
  std::vector<std::pair<std::string, double>> steps;
  void Mark(const std::string& what) { steps.emplace_back(what, Time::Now()); }

  Routine Waits() {
    Mark("start");
    co_await WaitSeconds{0.5f};
    Mark("after 0.5");
    co_await NextFrame{};
    Mark("next frame");
    co_await Nested();
    Mark("after nested");
  }
  Routine Nested() {
    Mark("nested start");
    co_await WaitSeconds{1.0f};
    Mark("nested end");
  }
  Routine Throws() {
    co_await WaitSeconds{0.1f};
    throw std::runtime_error("broken step");
  }
  Routine NestedThrows() {
    try {
      co_await Throws();
    } catch (const std::runtime_error&) {
      Mark("caught");
    }
  }
  Routine Forever() {
    for (;;) {
      Mark("tick");
      co_await NextFrame{};
    }
  }
};

double TimeOf(const Recorder& r, const std::string& step) {
  for (auto& [what, when] : r.steps)
    if (what == step) return when;
  return -1;
}

TEST(Routine, RunsAtOnceToItsFirstWaitThenWaitsTheRightGameTime) {
  TestSupport::HeadlessApp h;
  Recorder* recorder = nullptr;
  h.Open("RoutineWaits", [&](Scene& s) { recorder = &s.CreateObject("r").AddComponent<Recorder>(); });
  recorder->StartRoutine(recorder->Waits());
  ASSERT_EQ(recorder->steps.size(), 1u) << "the first step runs before any frame";
  EXPECT_EQ(TimeOf(*recorder, "start"), 0.0);

  h.app.RunFrames(29);
  EXPECT_EQ(TimeOf(*recorder, "after 0.5"), -1) << "29 frames of 1/60 s are not yet 0.5 s";
  h.app.RunFrames(1);
  EXPECT_NEAR(TimeOf(*recorder, "after 0.5"), 0.5, 1e-6);
  h.app.RunFrames(1);
  EXPECT_NEAR(TimeOf(*recorder, "next frame"), 0.5 + 1.0 / 60, 1e-6);
  EXPECT_NEAR(TimeOf(*recorder, "nested start"), TimeOf(*recorder, "next frame"), 1e-12)
      << "a nested routine starts at once";
  h.app.RunSeconds(1.0);
  EXPECT_NEAR(TimeOf(*recorder, "nested end"), 1.5 + 1.0 / 60, 1e-6);
  EXPECT_NEAR(TimeOf(*recorder, "after nested"), TimeOf(*recorder, "nested end"), 1e-12)
      << "the caller goes on in the frame its nested routine ends";
  EXPECT_EQ(h.app.CurrentScene()->RunningRoutineCount(), 0u);
}

TEST(Routine, AnExceptionLeavesTheFrameAndANestedOneReachesItsCaller) {
  TestSupport::HeadlessApp h;
  Recorder* recorder = nullptr;
  h.Open("RoutineThrows", [&](Scene& s) { recorder = &s.CreateObject("r").AddComponent<Recorder>(); });
  recorder->StartRoutine(recorder->Throws());
  EXPECT_THROW(h.app.RunSeconds(0.5), std::runtime_error);

  recorder->StartRoutine(recorder->NestedThrows());
  h.app.RunSeconds(0.5);
  EXPECT_GE(TimeOf(*recorder, "caught"), 0);
}

TEST(Routine, EndsWithTheComponentThatStartedIt) {
  TestSupport::HeadlessApp h;
  Recorder* recorder = nullptr;
  GameObject* object = nullptr;
  h.Open("RoutineOwner", [&](Scene& s) {
    object = &s.CreateObject("r");
    recorder = &object->AddComponent<Recorder>();
  });
  Ref<Recorder> handle = object->RefTo<Recorder>();
  recorder->StartRoutine(recorder->Forever());
  h.app.RunFrames(3);
  EXPECT_EQ(recorder->steps.size(), 4u);
  Destroy(*object);
  h.app.RunFrames(1);
  EXPECT_FALSE(handle.Exists());
  EXPECT_EQ(h.app.CurrentScene()->RunningRoutineCount(), 0u);
  h.app.RunFrames(5);  // nothing resumes a routine of a destroyed component
}

}  // namespace
