#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
  waitKind = WaitKind::Seconds;
  wakeTime = Time::Now() + wait.seconds;
  waitFrame = Time::FrameCount();
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  waitKind = WaitKind::Frame;
  waitFrame = Time::FrameCount();
  return {};
}

coro::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
  parent.promise().waitKind = WaitKind::Child;
  parent.promise().child = child._handle;
  child._handle.promise().continuation = parent;
  return child._handle;  // the nested routine runs at once up to its first wait
}

void Routine::promise_type::ChildAwaiter::await_resume() const {
  if (child._handle && child._handle.promise().error) std::rethrow_exception(child._handle.promise().error);
}

Routine::Handle Routine::Innermost() const {
  Handle current = _handle;
  while (current && current.promise().waitKind == WaitKind::Child && current.promise().child)
    current = current.promise().child;
  return current;
}

}  // namespace Engine
