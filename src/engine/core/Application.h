#pragma once

#include <memory>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"

namespace Engine {

class IPlatform;
class Scene;

// The frame loop: input, the start of new components, clicks, per-frame steps,
// routines, drawing, deferred destruction and the screen switch, in that order.
class Application {
 public:
  static constexpr float FIXED_STEP = 1.f / 60.f;

  explicit Application(IPlatform& platform);
  ~Application();

  // Opens a screen at once (at start-up and in tests).
  void OpenScreen(const std::string& name);
  Scene* CurrentScene() const { return _scene.get(); }

  // One frame of the given length of game time.
  void Frame(float deltaTime);
  // Virtual time: a number of fixed frames, or a span of game time.
  void RunFrames(int count, float step = FIXED_STEP);
  void RunSeconds(double seconds, float step = FIXED_STEP);
  // The real loop on the monotonic clock until the player closes the game.
  void RunRealTime();
  // A repeatable run in the window: every frame is one fixed step of game time, paced to the real
  // clock, until that much game time has passed or the player closes the game.
  void RunPaced(double seconds, float step = FIXED_STEP);
  // How long a real-time loop may sleep before the next frame: 0 while anything moves.
  double IdleTimeout() const;
  // Longest game step after a pause, so a stall never skips a whole animation.
  static constexpr double MAX_FRAME_SECONDS = 0.1;

  // Simulations run the game without drawing it.
  void SetRendering(bool enabled) { _rendering = enabled; }

  const DrawList& LastDrawList() const { return _lastDrawList; }
  // Whether the last frame drew anything different from the one before.
  bool LastFrameChanged() const { return _lastFrameChanged; }
  long long FramesDrawn() const { return _framesDrawn; }

 private:
  void SwitchScreenIfAsked();
  void Render();

  IPlatform& _platform;
  std::unique_ptr<Scene> _scene;
  EventSystem _events;
  DrawList _lastDrawList;
  bool _lastFrameChanged = false;
  long long _framesDrawn = 0;
  bool _quit = false;
  bool _rendering = true;
};

}  // namespace Engine
