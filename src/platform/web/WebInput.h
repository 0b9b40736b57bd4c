#pragma once

#include <deque>

#include "engine/input/Input.h"
#include "engine/input/PointerTracker.h"
#include "engine/render/Letterbox.h"

namespace Engine {

// Turns the page's pointer events (touch, pen and mouse) into the engine's per-frame input in
// logical points; as on the desktop, the pointer tracker decides which events wait for the next
// frame. Touch counts as supported once a finger has been seen.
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
  bool Apply(const PointerEvent& event, const Letterbox& letterbox);

  std::deque<PointerEvent> _queued;
  PointerTracker _pointers;
};

}  // namespace Engine
