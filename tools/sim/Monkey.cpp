#include "Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <iterator>

#include "CrashNote.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/render/Screen.h"

namespace Brimvale {

namespace {
// 1 March 2026, 12:00, local time: where the player's clock starts.
constexpr std::int64_t START_TICKS = 639'079'632'000'000'000;
// The monkey's choices are its own: the game's shared generator stays the game's.
constexpr std::uint64_t CHOICES_SALT = 0x6d6f6e6b6579;  // "monkey"
}  // namespace

Monkey::Monkey(Engine::Application& app, Engine::LocalAdvertService& adverts, std::uint64_t seed)
    : _app(app),
      _choices(seed ^ CHOICES_SALT),
      _clock(START_TICKS),
      _gestures(_choices),
      _viewer(adverts, _choices),
      _audit(adverts) {
  Engine::WallClock::UseSource([this] { return _clock.Ticks(); });
}

Monkey::~Monkey() {
  Engine::WallClock::UseSource({});
  Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE);
}

std::optional<std::string> Monkey::Play(long long frames) {
  _audit.Begin(*_app.CurrentScene());
  std::string screen = _app.CurrentScene()->Name();
  ++_summary.screensOpened[screen];
  bool firstFrame = true;
  for (long long frame = 1; frame <= frames; ++frame) {
    const float step = NextStep();
    if (_clock.Advance(step, _choices)) ++_summary.clockSettings;
    if (MaybeTurnTheScreen()) ++_summary.screenTurns;
    // While an advert plays the monkey only watches it, skips it or leaves it.
    const std::optional<std::string> advert = _viewer.Next(*_app.CurrentScene());
    const std::string gesture = advert ? *advert : _gestures.Next(*_app.CurrentScene(), firstFrame);
    const std::string doing = fmt::format("frame {} on {}{}{}", frame, screen, firstFrame ? " (its first)" : "",
                                          gesture.empty() ? std::string() : " after " + gesture);
    CrashNote::Set(doing);
    std::optional<std::string> broken;
    try {
      _app.Frame(step);
      broken = _audit.AfterFrame(*_app.CurrentScene(), _clock.Ticks());
    } catch (const std::exception& error) {
      broken = std::string("an error escaped: ") + error.what();
    }
    ++_summary.frames;
    if (broken) return doing + ": " + *broken;
    firstFrame = _app.CurrentScene()->Name() != screen;
    _gestures.Learn(firstFrame);
    if (firstFrame) {
      screen = _app.CurrentScene()->Name();
      ++_summary.screensOpened[screen];
    }
  }
  return std::nullopt;
}

// About every 150 frames the window takes a new shape: upright and lying phones, tablets,
// desktop windows, from 4:3 to 21:9, so that every screen is re-arranged in the middle of anything.
bool Monkey::MaybeTurnTheScreen() {
  static constexpr Engine::Vector2 WINDOWS[] = {{1280, 720}, {915, 412},  {412, 915},
                                                {1024, 768}, {768, 1024}, {2520, 1080}};
  constexpr int SHAPES = static_cast<int>(std::size(WINDOWS));
  if (_choices.Range(0, 150) != 0) return false;
  Engine::Screen::FitWindow(WINDOWS[_choices.Range(0, SHAPES)]);
  return true;
}

// Smooth frames, slow ones, frames that wait for the game's next step (so that
// hands get played between the taps), and now and then a stall of half a second.
float Monkey::NextStep() {
  constexpr float STALL = 0.5f, SLOW = 0.25f;
  const int kind = _choices.Range(0, 20);
  if (kind == 0) return STALL;
  if (kind < 6) return _choices.Range(Engine::Application::FIXED_STEP, SLOW);
  if (kind < 13) {
    const double wake = _app.CurrentScene()->NextRoutineWakeTime() - Engine::Time::Now();
    return static_cast<float>(std::clamp<double>(wake, Engine::Application::FIXED_STEP, STALL));
  }
  return Engine::Application::FIXED_STEP;
}

}  // namespace Brimvale
