#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

// Builds each frame's input from a backend's pointer and key events, taken in the order they
// came. An event that would undo what the frame already holds (a lift after the same finger's
// press, a second click, a key pressed twice) is refused: the backend keeps it for the next
// frame, so every press and release is seen. The game reads the first touch only, so a finger
// that lands while another is held is ignored to its lift, and one that lands as the other
// lifts waits a frame, so that its press is never hidden behind the lift.
class PointerTracker {
 public:
  using PointerId = std::int64_t;

  // Starts a frame: fingers lifted last frame are gone, the others rest until they move.
  void BeginFrame();
  // The frame's input, with the fingers and the mouse as they are at its end.
  InputState EndFrame();

  // Each returns false when the event has to wait for the next frame. Points are logical.
  bool MouseDown(Vector2 at);
  bool MouseUp(Vector2 at);
  bool MouseMove(Vector2 at);
  bool FingerDown(PointerId id, Vector2 at);
  bool FingerMove(PointerId id, Vector2 at);
  bool FingerUp(PointerId id, Vector2 at, bool canceled = false);
  bool KeyPressed(Key key);

 private:
  struct Finger {
    PointerId id;
    Touch touch;
  };
  Finger* Find(PointerId id);
  bool IsIgnored(PointerId id) const;

  InputState _frame;
  std::vector<Finger> _fingers;  // in the order they went down
  std::vector<PointerId> _ignored;
  int _nextFingerId = 0;
  bool _touchSeen = false;
  bool _mouseHeld = false;
  Vector2 _mousePosition;
};

}  // namespace Engine
