#pragma once

namespace Engine {

// The frame clock: game time, time since the previous frame and the frame count.
class Time {
 public:
  static double Now() { return _now; }
  static float DeltaTime() { return _deltaTime; }
  static long long FrameCount() { return _frame; }

  // Advances to the next frame; the application's clock calls it.
  static void BeginFrame(float deltaTime) {
    _deltaTime = deltaTime;
    _now += deltaTime;
    ++_frame;
  }
  static void Reset() { _now = 0, _deltaTime = 0, _frame = 0; }

 private:
  static inline double _now = 0;
  static inline float _deltaTime = 0;
  static inline long long _frame = 0;
};

}  // namespace Engine
