#pragma once

#include <cstdint>

namespace Engine {
class Application;
}

namespace Brimvale {

// holdem-sim --monkey: opens the lobby, lets the monkey play the given number
// of frames and prints what it did, or the first fault with its frame. Returns
// the program's exit code: 0 when every frame kept the rules, 1 otherwise.
int RunMonkey(Engine::Application& app, long long frames, std::uint64_t seed);

}  // namespace Brimvale
