#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::BeginFrame(const InputState& fromDevice) {
  _current = fromDevice;
  std::vector<Injection> pending;
  pending.swap(_pending);
  for (const Injection& injection : pending) {
    if (injection.isTouch) {
      _current.touchSupported = injection.touchSupported;
      _current.touches.push_back(injection.touch);
    } else {
      _current.mouseDown = true;
      _current.mouseUp = true;
      _current.mousePosition = injection.touch.position;
    }
  }
  _current.keysPressed.insert(_current.keysPressed.end(), _pendingKeys.begin(), _pendingKeys.end());
  _pendingKeys.clear();
}

bool Input::GetKeyDown(Key key) {
  return std::find(_current.keysPressed.begin(), _current.keysPressed.end(), key) != _current.keysPressed.end();
}

bool Input::PointerPressed(Vector2& where) {
  if (_current.touchSupported) {
    if (_current.touches.empty() || _current.touches.front().phase != TouchPhase::Began) return false;
    where = _current.touches.front().position;
    return true;
  }
  if (!_current.mouseDown) return false;
  where = _current.mousePosition;
  return true;
}

bool Input::PointerReleased(Vector2& where) {
  if (_current.touchSupported) {
    if (_current.touches.empty()) return false;
    const Touch& first = _current.touches.front();
    if (first.phase != TouchPhase::Ended) return false;
    where = first.position;
    return true;
  }
  if (!_current.mouseUp) return false;
  where = _current.mousePosition;
  return true;
}

void Input::InjectTap(Vector2 point) { _pending.push_back({false, Touch{0, point, TouchPhase::Began}, false}); }

void Input::InjectTouch(Touch touch, bool touchSupported) { _pending.push_back({true, touch, touchSupported}); }

}  // namespace Engine
