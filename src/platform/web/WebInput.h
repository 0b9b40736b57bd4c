#pragma once

#include <deque>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

namespace Engine {

// Turns the page's pointer events (touch, pen and mouse) into the engine's per-frame input in
// logical points. As on the desktop, each frame takes the events in order, but an event that
// would undo what the frame already holds (a lift after the same finger's press, a second click)
// waits for the next frame, so every press and release is seen; so does a finger landing while
// another is listed, since the game reads the first touch. Touch counts as supported once a
// finger has been seen.
class WebInput {
 public:
  enum class Kind { Down, Move, Up, Cancel };
  struct PointerEvent {
    Kind kind;
    int pointerId;
    bool touch;      // a finger or a pen, not a mouse
    Vector2 pixels;  // on the canvas's backing store
  };

  void Queue(const PointerEvent& event) { _queued.push_back(event); }
  InputState NextFrame(const Letterbox& letterbox);
  bool HasQueued() const { return !_queued.empty(); }

 private:
  struct Finger {
    int pointerId;
    Touch touch;
  };
  bool Apply(const PointerEvent& event, const Letterbox& letterbox, InputState& frame);
  bool ApplyMouse(const PointerEvent& event, Vector2 position, InputState& frame);
  bool ApplyTouch(const PointerEvent& event, Vector2 position);
  Finger* Find(int pointerId);

  std::deque<PointerEvent> _queued;
  std::vector<Finger> _fingers;  // in the order they went down
  int _nextFingerId = 0;
  bool _touchSeen = false;
  bool _mouseHeld = false;
  Vector2 _mousePosition;
};

}  // namespace Engine
