#pragma once

#include <SDL.h>

#include <deque>

#include "engine/input/Input.h"
#include "engine/input/PointerTracker.h"
#include "engine/render/Letterbox.h"

namespace Engine {

// Turns SDL's mouse, finger and key events into the engine's per-frame input in
// logical points; the pointer tracker decides which events wait for the next frame.
// The mouse events SDL makes up from touches are ignored; touch counts as
// supported once a finger has been seen.
class SdlInput {
 public:
  // Keeps a pointer event for the frames to come; other events are ignored.
  void Queue(const SDL_Event& event);
  // The input of the frame that begins.
  InputState NextFrame(const Letterbox& letterbox);

  std::size_t Queued() const { return _queued.size(); }

 private:
  // Applies an event to this frame; false when it has to wait for the next one.
  bool Apply(const SDL_Event& event, const Letterbox& letterbox);

  std::deque<SDL_Event> _queued;
  PointerTracker _pointers;
};

}  // namespace Engine
