#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Engine {

// The box-shaped hit shape of a table object, in its local space.
class BoxCollider : public ComponentOf<BoxCollider> {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  // Distance along the ray at which it enters the box, if it does within maxDistance.
  std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
};

}  // namespace Engine
