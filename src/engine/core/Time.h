#pragma once

namespace Engine {

// The frame clock: game time, time since the previous frame and the frame count.
// Game time runs at the time scale (1 unless a screen asks for a quicker game), so
// every timed wait and every motion measured in it speeds up together; the
// unscaled clock keeps the real pace of the frames.
class Time {
 public:
  static double Now() { return _now; }
  static float DeltaTime() { return _deltaTime; }
  static double UnscaledNow() { return _unscaledNow; }
  static long long FrameCount() { return _frame; }
  static float TimeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale; }

  // Advances to the next frame; the application's clock calls it with the real frame time.
  static void BeginFrame(float deltaTime) {
    _deltaTime = deltaTime * _timeScale;
    _now += _deltaTime;
    _unscaledNow += deltaTime;
    ++_frame;
  }
  static void Reset() { _now = 0, _deltaTime = 0, _unscaledNow = 0, _frame = 0, _timeScale = 1; }

 private:
  static inline double _now = 0;
  static inline float _deltaTime = 0;
  static inline double _unscaledNow = 0;
  static inline long long _frame = 0;
  static inline float _timeScale = 1;
};

}  // namespace Engine
