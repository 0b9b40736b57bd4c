#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // screen points
  TouchPhase phase = TouchPhase::Began;
};

// What the pointer devices did during one frame, in screen points.
struct InputState {
  bool touchSupported = false;
  std::vector<Touch> touches;  // active touches, first one first
  bool mouseDown = false;      // primary button went down this frame
  bool mouseUp = false;        // primary button went up this frame
  bool mouseHeld = false;
  Vector2 mousePosition;
};

// The input of the current frame. The backend fills it; tests inject taps.
class Input {
 public:
  static bool TouchSupported() { return _current.touchSupported; }
  static int TouchCount() { return static_cast<int>(_current.touches.size()); }
  static const Touch& GetTouch(int index) { return _current.touches.at(static_cast<std::size_t>(index)); }
  static bool GetMouseButtonDown(int button) { return button == 0 && _current.mouseDown; }
  static Vector2 MousePosition() { return _current.mousePosition; }

  // Where a press began and ended this frame, whatever the device.
  static bool PointerPressed(Vector2& where);
  static bool PointerReleased(Vector2& where);

  static const InputState& Current() { return _current; }
  // The backend's reading for the frame that begins; injected input is added.
  static void BeginFrame(const InputState& fromDevice);

  // Test input for the next frame: a mouse click (down and up) at a point, or a touch.
  static void InjectTap(Vector2 point);
  static void InjectTouch(Touch touch, bool touchSupported = true);
  static bool HasPendingInjection() { return !_pending.empty(); }

 private:
  struct Injection {
    bool isTouch = false;
    Touch touch;
    bool touchSupported = false;
  };
  static inline InputState _current;
  static inline std::vector<Injection> _pending;
};

}  // namespace Engine
