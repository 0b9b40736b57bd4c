#include "presentation/MoveTowardsMoneyText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/WorldText.h"

namespace Brimvale {

void MoveTowardsMoneyText::StarMovingTowardsTarget(Engine::WorldText& targetText,
                                                   std::optional<std::string> finalAmount) {
  _finalAmount = std::move(finalAmount);
  _targetText = &targetText;
  _moveTowardsTarget = true;
  // Aim at the middle of the visible text, not at the label's anchor.
  targetPosition = targetText.TextBounds().center;
}

void MoveTowardsMoneyText::Update() {
  if (!_moveTowardsTarget) return;
  Engine::Vector3 position = transform().Position();
  if (Engine::Vector3::Distance(targetPosition, position) < ARRIVAL_DISTANCE) {
    _moveTowardsTarget = false;
    if (_finalAmount) _targetText->text = *_finalAmount;
    Engine::Destroy(gameObject());
    return;
  }
  transform().SetPosition(Engine::Vector3::MoveTowards(position, targetPosition, speed * Engine::Time::DeltaTime()));
}

}  // namespace Brimvale
