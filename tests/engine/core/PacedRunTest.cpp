// A paced run in the window moves game time by the fixed step whatever the real clock does, so a
// seeded game plays out the same on every run.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/HeadlessApp.h"

using namespace Engine;

namespace {

struct StepRecorder : ComponentOf<StepRecorder> {
  std::multiset<float> steps;
  void Update() override { steps.insert(Time::DeltaTime()); }
};

TEST(PacedRun, EveryFrameIsOneFixedStepUntilTheAskedGameTimeHasPassed) {
  TestSupport::HeadlessApp h;
  Scene& scene = h.Open("PacedRun", [](Scene& s) { s.CreateObject("Recorder").AddComponent<StepRecorder>(); });
  h.app.RunPaced(0.25);
  const auto& steps = scene.FindObjectOfType<StepRecorder>()->steps;
  EXPECT_EQ(steps.size(), 15u);
  EXPECT_EQ(steps.count(Application::FIXED_STEP), steps.size()) << "a frame of another length";
  EXPECT_NEAR(Time::Now(), 0.25, 1e-6);
}

}  // namespace
