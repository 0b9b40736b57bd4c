#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys the game answers to on a desktop keyboard.
enum class Key { C, F, R, A, H, Space, Enter, Escape, Up, Down, Left, Right, Plus, Minus };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // screen points
  TouchPhase phase = TouchPhase::Began;
};

// What the pointer devices did during one frame, in screen points, and the keys pressed in it.
struct InputState {
  bool touchSupported = false;
  std::vector<Touch> touches;  // active touches, first one first
  bool mouseDown = false;      // primary button went down this frame
  bool mouseUp = false;        // primary button went up this frame
  bool mouseHeld = false;
  Vector2 mousePosition;
  std::vector<Key> keysPressed;  // in the order they went down; held keys do not repeat
};

// The input of the current frame. The backend fills it; tests inject taps.
class Input {
 public:
  static bool TouchSupported() { return _current.touchSupported; }
  static int TouchCount() { return static_cast<int>(_current.touches.size()); }
  static const Touch& GetTouch(int index) { return _current.touches.at(static_cast<std::size_t>(index)); }
  static bool GetMouseButtonDown(int button) { return button == 0 && _current.mouseDown; }
  static Vector2 MousePosition() { return _current.mousePosition; }
  static bool GetKeyDown(Key key);
  static bool AnyKeyDown() { return !_current.keysPressed.empty(); }

  // Where a press began and ended this frame, whatever the device.
  static bool PointerPressed(Vector2& where);
  static bool PointerReleased(Vector2& where);

  static const InputState& Current() { return _current; }
  // The backend's reading for the frame that begins; injected input is added.
  static void BeginFrame(const InputState& fromDevice);

  // Test input for the next frame: a mouse click (down and up) at a point, or a touch.
  static void InjectTap(Vector2 point);
  static void InjectTouch(Touch touch, bool touchSupported = true);
  // Test input for the next frame: a key pressed.
  static void InjectKey(Key key) { _pendingKeys.push_back(key); }
  static bool HasPendingInjection() { return !_pending.empty() || !_pendingKeys.empty(); }

 private:
  struct Injection {
    bool isTouch = false;
    Touch touch;
    bool touchSupported = false;
  };
  static inline InputState _current;
  static inline std::vector<Injection> _pending;
  static inline std::vector<Key> _pendingKeys;
};

}  // namespace Engine
