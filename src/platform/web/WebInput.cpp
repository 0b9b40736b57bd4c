#include "platform/web/WebInput.h"

#include <algorithm>

namespace Engine {

namespace {
bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

WebInput::Finger* WebInput::Find(int pointerId) {
  auto found =
      std::find_if(_fingers.begin(), _fingers.end(), [pointerId](const Finger& f) { return f.pointerId == pointerId; });
  return found == _fingers.end() ? nullptr : &*found;
}

InputState WebInput::NextFrame(const Letterbox& letterbox) {
  // Fingers lifted last frame are gone; the others rest until they move.
  std::erase_if(_fingers, [](const Finger& f) { return IsEnd(f.touch.phase); });
  for (Finger& finger : _fingers) finger.touch.phase = TouchPhase::Stationary;

  InputState frame;
  while (!_queued.empty() && Apply(_queued.front(), letterbox, frame)) _queued.pop_front();

  frame.touchSupported = _touchSeen;
  for (const Finger& finger : _fingers) frame.touches.push_back(finger.touch);
  frame.mouseHeld = _mouseHeld;
  frame.mousePosition = _mousePosition;
  return frame;
}

bool WebInput::Apply(const PointerEvent& event, const Letterbox& letterbox, InputState& frame) {
  Vector2 position = letterbox.PixelsToLogical(event.pixels);
  return event.touch ? ApplyTouch(event, position) : ApplyMouse(event, position, frame);
}

bool WebInput::ApplyMouse(const PointerEvent& event, Vector2 position, InputState& frame) {
  switch (event.kind) {
    case Kind::Down:
      if (frame.mouseDown || frame.mouseUp) return false;
      frame.mouseDown = true;
      _mouseHeld = true;
      break;
    case Kind::Up:
    case Kind::Cancel:
      if (frame.mouseUp) return false;
      frame.mouseUp = _mouseHeld;
      _mouseHeld = false;
      break;
    case Kind::Move:
      // Keep the point of this frame's press or release where it happened.
      if (frame.mouseDown || frame.mouseUp) return false;
      break;
  }
  _mousePosition = position;
  return true;
}

bool WebInput::ApplyTouch(const PointerEvent& event, Vector2 position) {
  _touchSeen = true;
  Finger* finger = Find(event.pointerId);
  if (event.kind == Kind::Down) {
    // A repeated press of a held finger is dropped; one lifted this frame presses again next frame.
    if (finger) return !IsEnd(finger->touch.phase);
    // The game reads the first touch: a finger that lands while another is still listed (held, or
    // lifted this very frame) waits until that one is gone, so its press is never hidden behind it.
    if (!_fingers.empty()) return false;
    _fingers.push_back({event.pointerId, Touch{_nextFingerId++, position, TouchPhase::Began}});
    return true;
  }
  if (!finger) return true;
  if (finger->touch.phase == TouchPhase::Began || IsEnd(finger->touch.phase)) return false;
  finger->touch.position = position;
  switch (event.kind) {
    case Kind::Move: finger->touch.phase = TouchPhase::Moved; break;
    case Kind::Up: finger->touch.phase = TouchPhase::Ended; break;
    default: finger->touch.phase = TouchPhase::Canceled; break;
  }
  return true;
}

}  // namespace Engine
