#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace Engine {

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
  if (!IsActiveAndEnabled()) return std::nullopt;
  // Work in the box's own space, where it is axis-aligned; distances along the
  // direction are kept in world units by transforming origin and target alike.
  const Transform& t = transform();
  Vector3 origin = t.InverseTransformPoint(ray.origin);
  Vector3 through = t.InverseTransformPoint(ray.origin + ray.direction);
  Vector3 direction = through - origin;  // length: local units per world unit
  float low = 0, high = maxDistance;
  float o[3] = {origin.x - center.x, origin.y - center.y, origin.z - center.z};
  float d[3] = {direction.x, direction.y, direction.z};
  float half[3] = {size.x / 2, size.y / 2, size.z / 2};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < -half[axis] || o[axis] > half[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-half[axis] - o[axis]) / d[axis];
    float t2 = (half[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    low = std::max(low, t1);
    high = std::min(high, t2);
    if (low > high) return std::nullopt;
  }
  return low;
}

}  // namespace Engine
