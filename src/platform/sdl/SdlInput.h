#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

namespace Engine {

// Turns SDL's mouse and finger events into the engine's per-frame input in
// logical points. Each frame takes the events that arrived in order, but an
// event that would undo what the frame already holds (a release after a
// press of the same finger, a second click) waits for the next frame, so every
// press and release is seen. The mouse events SDL makes up from touches are
// ignored; touch counts as supported once a finger has been seen.
class SdlInput {
 public:
  // Keeps a pointer event for the frames to come; other events are ignored.
  void Queue(const SDL_Event& event);
  // The input of the frame that begins.
  InputState NextFrame(const Letterbox& letterbox);

  std::size_t Queued() const { return _queued.size(); }

 private:
  struct Finger {
    SDL_FingerID id = 0;
    Touch touch;
  };
  // Applies an event to this frame; false when it has to wait for the next one.
  bool Apply(const SDL_Event& event, const Letterbox& letterbox, InputState& frame);
  Finger* Find(SDL_FingerID id);

  std::deque<SDL_Event> _queued;
  std::vector<Finger> _fingers;  // in the order they went down
  int _nextFingerId = 0;
  bool _touchSeen = false;
  bool _mouseHeld = false;
  Vector2 _mousePosition;
};

}  // namespace Engine
