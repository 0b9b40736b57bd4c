#pragma once

// The one place the game includes coroutine support from, so that a toolchain
// that only has <experimental/coroutine> can be served by changing this file.
#include <coroutine>

namespace Engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace Engine::coro
