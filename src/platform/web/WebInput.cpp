/*
 * Replays the queued page events into the pointer tracker, in order, until it refuses one. That
 * event stays at the front for the next frame, with those behind it.
 */
#include "platform/web/WebInput.h"

namespace Engine {

InputState WebInput::NextFrame(const Letterbox& letterbox) {
  _pointers.BeginFrame();
  while (!_queued.empty() && Apply(_queued.front(), letterbox)) _queued.pop_front();
  return _pointers.EndFrame();
}

bool WebInput::Apply(const PointerEvent& event, const Letterbox& letterbox) {
  // Converted when applied, not when queued, so a waiting event uses the next frame's letterbox.
  const Vector2 at = letterbox.PixelsToLogical(event.pixels);
  if (!event.touch) {
    switch (event.kind) {
      case Kind::Down: return _pointers.MouseDown(at);
      case Kind::Move: return _pointers.MouseMove(at);
      case Kind::Up:
      case Kind::Cancel: return _pointers.MouseUp(at);
    }
  }
  switch (event.kind) {
    case Kind::Down: return _pointers.FingerDown(event.pointerId, at);
    case Kind::Move: return _pointers.FingerMove(event.pointerId, at);
    case Kind::Up: return _pointers.FingerUp(event.pointerId, at);
    // A cancelled finger is flagged to the tracker, while a cancelled mouse counts as released.
    case Kind::Cancel: return _pointers.FingerUp(event.pointerId, at, true);
  }
  return true;
}

}  // namespace Engine
