/*
 * Every way of running the game goes through one per-frame function; the loops differ only in
 * where the step length comes from and whether they wait between frames. Each frame feeds input to
 * the current scene, draws it, then clears away what was marked for destruction. Drawing compares
 * the new draw list with the last one submitted, and that result decides how long the real-time
 * loop may sleep. A quit from the platform sets a flag that the loops check before starting
 * another frame.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Arrangement.h"

namespace Engine {

namespace {
// Longest sleep while nothing moves: clocks shown on screen still tick.
constexpr double MAX_IDLE_SECONDS = 0.25;
}  // namespace

Application::Application(IPlatform& platform) : _platform(platform) { Platform::Use(&platform); }

Application::~Application() {
  // The scene goes first, so its teardown still finds the platform registered.
  _scene.reset();
  Platform::Use(nullptr);
}

void Application::OpenScreen(const std::string& name) {
  const ScreenRegistry::Builder& builder = ScreenRegistry::BuilderFor(name);
  _scene.reset();
  _scene = std::make_unique<Scene>(name);
  Scene::SetActive(_scene.get());
  builder(*_scene);
  _scene->AwakeAll();
}

void Application::Frame(float deltaTime) {
  Time::BeginFrame(deltaTime);
  InputState state;
  // The frame in which the quit arrives still runs to its end.
  if (!_platform.PollInput(state)) _quit = true;
  Input::BeginFrame(state);
  if (_scene) {
    Arrangement::ApplyAllIfChanged(*_scene);
    _scene->StartComponents();
    _events.DeliverClicks(*_scene);
    _scene->UpdateComponents();
    _scene->ResumeRoutines();
  }
  if (_rendering) Render();
  if (_scene) _scene->DestroyMarked();
  // Switching destroys the current scene, so it waits until none of that scene's components or
  // routines is running.
  SwitchScreenIfAsked();
}

void Application::Render() {
  DrawList list = _scene ? FrameRenderer::Build(*_scene) : DrawList{};
  // The first frame is submitted even when its list is empty and so equals the initial one.
  _lastFrameChanged = _framesDrawn == 0 || !(list == _lastDrawList);
  if (!_lastFrameChanged) return;
  _platform.Renderer().Render(list);
  _lastDrawList = std::move(list);
  ++_framesDrawn;
}

void Application::SwitchScreenIfAsked() {
  std::string name;
  if (ScreenRegistry::TakeRequest(name)) OpenScreen(name);
}

void Application::RunFrames(int count, float step) {
  for (int i = 0; i < count && !_quit; ++i) Frame(step);
}

void Application::RunSeconds(double seconds, float step) {
  // The small slack keeps rounding from adding a frame: for one second from 0, a clock at
  // 0.9999999995 already counts as done.
  double end = Time::Now() + seconds - 1e-9;
  while (Time::Now() < end && !_quit) Frame(step);
}

double Application::IdleTimeout() const {
  if (_lastFrameChanged || !_scene || _scene->HasRoutineWaitingForFrame() || Input::HasPendingInjection()) return 0;
  const InputState& input = Input::Current();
  if (input.mouseHeld || !input.touches.empty()) return 0;
  double wake = _scene->NextRoutineWakeTime();
  // A negative time means no routine is due. Otherwise, a wake 0.3 game seconds ahead at time
  // scale 2 gives a sleep of 0.15.
  if (wake < 0) return MAX_IDLE_SECONDS;
  // The wake time is game time, which may run faster than the real clock.
  return std::clamp((wake - Time::Now()) / Time::TimeScale(), 0.0, MAX_IDLE_SECONDS);
}

void Application::RunPaced(double seconds, float step) {
  using Clock = std::chrono::steady_clock;
  const double end = Time::Now() + seconds - 1e-9;
  auto due = Clock::now();
  while (Time::Now() < end && !_quit) {
    Frame(step);
    // Counting from the previous deadline lets a late frame be made up. With 20 ms steps, a 30 ms
    // frame skips its sleep, and a following 5 ms frame sleeps only until 40 ms.
    due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
    const double early = std::chrono::duration<double>(due - Clock::now()).count();
    if (early > 0) std::this_thread::sleep_for(std::chrono::duration<double>(early));
  }
}

void Application::RunRealTime() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!_quit) {
    auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    Frame(static_cast<float>(std::min(elapsed, MAX_FRAME_SECONDS)));
    // A changed frame is paced by the display's vertical sync; otherwise sleep
    // until input arrives or the next routine is due.
    double idle = IdleTimeout();
    if (idle > 0) {
      _platform.WaitForInput(idle);
    } else if (!_lastFrameChanged) {
      // An unchanged picture is not submitted, so without this wait the loop would spin.
      _platform.WaitForInput(FIXED_STEP);
    }
  }
}

}  // namespace Engine
