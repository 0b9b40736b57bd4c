#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider.h"

namespace Brimvale {

// Touch tests for objects lying on the table.
class Utility {
 public:
  Utility() = delete;

  // Whether a touch began (or, without touch support, the mouse went down) in
  // this frame on the object's hit shape, within maxDistance of the main camera
  // and not on an interface control drawn over the table.
  static bool ObjectWasTouchedByUser(const Engine::Ref<Engine::BoxCollider>& objectCollider, float maxDistance);

  // World-axis extent of a hit shape as its object lies now.
  static Engine::Vector3 BoundsSize(const Engine::BoxCollider& objectCollider);
};

}  // namespace Brimvale
