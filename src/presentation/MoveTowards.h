#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

// Slides its object in a straight line to where a target stood when the move
// began (a card being dealt to a seat or a community card place) and leaves it there.
class MoveTowards : public Engine::ComponentOf<MoveTowards> {
 public:
  static constexpr float ARRIVAL_DISTANCE = 0.01f;

  float speed = 10;  // world units per second
  Engine::Vector3 targetPosition;

  // Later movement of the target is not followed.
  void StarMovingTowardsTarget(Engine::GameObject& target);
  bool IsMoving() const { return _moveTowardsTarget; }

  void Update() override;

 private:
  bool _moveTowardsTarget = false;
};

}  // namespace Brimvale
