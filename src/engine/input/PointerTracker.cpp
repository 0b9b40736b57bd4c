#include "engine/input/PointerTracker.h"

#include <algorithm>

namespace Engine {

namespace {
bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

void PointerTracker::BeginFrame() {
  std::erase_if(_fingers, [](const Finger& f) { return IsEnd(f.touch.phase); });
  for (Finger& finger : _fingers) finger.touch.phase = TouchPhase::Stationary;
  _frame = {};
}

InputState PointerTracker::EndFrame() {
  _frame.touchSupported = _touchSeen;
  for (const Finger& finger : _fingers) _frame.touches.push_back(finger.touch);
  _frame.mouseHeld = _mouseHeld;
  _frame.mousePosition = _mousePosition;
  return std::move(_frame);
}

bool PointerTracker::MouseDown(Vector2 at) {
  if (_frame.mouseDown || _frame.mouseUp) return false;
  _frame.mouseDown = true;
  _mouseHeld = true;
  _mousePosition = at;
  return true;
}

bool PointerTracker::MouseUp(Vector2 at) {
  if (_frame.mouseUp) return false;
  // A button let go that was never seen pressed (pressed outside the window) releases nothing.
  _frame.mouseUp = _mouseHeld;
  _mouseHeld = false;
  _mousePosition = at;
  return true;
}

bool PointerTracker::MouseMove(Vector2 at) {
  // Keep the point of this frame's press or release where it happened.
  if (_frame.mouseDown || _frame.mouseUp) return false;
  _mousePosition = at;
  return true;
}

PointerTracker::Finger* PointerTracker::Find(PointerId id) {
  auto found = std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
  return found == _fingers.end() ? nullptr : &*found;
}

bool PointerTracker::IsIgnored(PointerId id) const {
  return std::find(_ignored.begin(), _ignored.end(), id) != _ignored.end();
}

bool PointerTracker::FingerDown(PointerId id, Vector2 at) {
  _touchSeen = true;
  // A repeated press of a held finger is dropped; one lifted this frame presses again next frame.
  if (Finger* finger = Find(id)) return !IsEnd(finger->touch.phase);
  if (IsIgnored(id)) return true;
  if (!_fingers.empty()) {
    const bool anotherHeld =
        std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& f) { return !IsEnd(f.touch.phase); });
    if (!anotherHeld) return false;
    _ignored.push_back(id);
    return true;
  }
  _fingers.push_back({id, Touch{_nextFingerId++, at, TouchPhase::Began}});
  return true;
}

bool PointerTracker::FingerMove(PointerId id, Vector2 at) {
  Finger* finger = Find(id);
  if (!finger) return true;
  if (finger->touch.phase == TouchPhase::Began || IsEnd(finger->touch.phase)) return false;
  finger->touch.phase = TouchPhase::Moved;
  finger->touch.position = at;
  return true;
}

bool PointerTracker::FingerUp(PointerId id, Vector2 at, bool canceled) {
  if (IsIgnored(id)) {
    std::erase(_ignored, id);
    return true;
  }
  Finger* finger = Find(id);
  if (!finger) return true;
  if (finger->touch.phase == TouchPhase::Began || IsEnd(finger->touch.phase)) return false;
  finger->touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  finger->touch.position = at;
  return true;
}

bool PointerTracker::KeyPressed(Key key) {
  if (std::find(_frame.keysPressed.begin(), _frame.keysPressed.end(), key) != _frame.keysPressed.end()) return false;
  _frame.keysPressed.push_back(key);
  return true;
}

}  // namespace Engine
