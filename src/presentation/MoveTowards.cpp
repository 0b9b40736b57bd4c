#include "presentation/MoveTowards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Brimvale {

void MoveTowards::StarMovingTowardsTarget(Engine::GameObject& target) {
  _moveTowardsTarget = true;
  targetPosition = target.transform().Position();
}

void MoveTowards::Update() {
  if (!_moveTowardsTarget) return;
  Engine::Vector3 position = transform().Position();
  if (Engine::Vector3::Distance(targetPosition, position) < ARRIVAL_DISTANCE) {
    _moveTowardsTarget = false;
    return;
  }
  transform().SetPosition(Engine::Vector3::MoveTowards(position, targetPosition, speed * Engine::Time::DeltaTime()));
}

}  // namespace Brimvale
