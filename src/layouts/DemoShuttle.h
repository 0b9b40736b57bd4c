#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Brimvale {

// Slides its object between two points a few times, eased at both ends, and
// then rests, so the demo shows routine-driven motion and then an idle screen.
class DemoShuttle : public Engine::ComponentOf<DemoShuttle> {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;
  float sweepSeconds = 1.25f;
  int sweeps = 4;

  void Start() override;

 private:
  Engine::Routine Shuttle();
  Engine::Routine Sweep(Engine::Vector3 start, Engine::Vector3 end);
};

}  // namespace Brimvale
