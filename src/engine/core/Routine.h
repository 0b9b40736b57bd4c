#pragma once

#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace Engine {

// What a suspended routine waits for.
struct WaitSeconds {
  float seconds;
};
struct NextFrame {};

// A timed routine: a coroutine that waits on game time, on the next frame or on
// a nested routine. Created suspended; the component that starts it runs it at
// once up to its first wait, and the scene resumes it frame by frame.
class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  enum class WaitKind { None, Seconds, Frame, Child };

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double wakeTime = 0;      // game time at which a Seconds wait is over
    long long waitFrame = 0;  // frame in which the wait began
    Handle child;             // the nested routine being awaited
    Handle continuation;      // the routine awaiting this one
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ResumeParent {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle self) noexcept {
          Handle parent = self.promise().continuation;
          if (!parent) return coro::noop_coroutine();
          parent.promise().child = {};
          parent.promise().waitKind = WaitKind::None;
          return parent;
        }
        void await_resume() noexcept {}
      };
      return ResumeParent{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(coro::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitSeconds wait);
    WaitAwaiter await_transform(NextFrame);

    struct ChildAwaiter {
      Routine& child;
      bool await_ready() const noexcept { return !child._handle || child._handle.done(); }
      coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
      void await_resume() const;
    };
    ChildAwaiter await_transform(Routine&& routine) { return ChildAwaiter{routine}; }
    ChildAwaiter await_transform(Routine& routine) { return ChildAwaiter{routine}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !_handle || _handle.done(); }
  Handle handle() const { return _handle; }
  // The routine that actually waits: this one or the innermost nested routine.
  Handle Innermost() const;

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

}  // namespace Engine
