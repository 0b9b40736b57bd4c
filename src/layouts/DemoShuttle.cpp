#include "layouts/DemoShuttle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Brimvale {

void DemoShuttle::Start() { StartRoutine(Shuttle()); }

Engine::Routine DemoShuttle::Shuttle() {
  for (int i = 0; i < sweeps; ++i) {
    if (i % 2 == 0) {
      co_await Sweep(from, to);
    } else {
      co_await Sweep(to, from);
    }
    co_await Engine::WaitSeconds{0.25f};
  }
}

Engine::Routine DemoShuttle::Sweep(Engine::Vector3 start, Engine::Vector3 end) {
  double began = Engine::Time::Now();
  for (;;) {
    float t = std::min(static_cast<float>((Engine::Time::Now() - began) / sweepSeconds), 1.f);
    float eased = t * t * (3 - 2 * t);
    transform().localPosition = start + (end - start) * eased;
    if (t >= 1) co_return;
    co_await Engine::NextFrame{};
  }
}

}  // namespace Brimvale
