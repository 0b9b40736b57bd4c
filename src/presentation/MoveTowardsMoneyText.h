#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class WorldText;
}

namespace Brimvale {

// Slides a money amount (a bet going into the pot, a pot going to its winner)
// to a target label; on arrival writes the label's new text and removes itself.
class MoveTowardsMoneyText : public Engine::ComponentOf<MoveTowardsMoneyText> {
 public:
  static constexpr float ARRIVAL_DISTANCE = 0.3f;

  float speed = 5;  // world units per second
  Engine::Vector3 targetPosition;

  // finalAmount is what the target label shows afterwards; nullopt leaves the
  // label to whoever else updates it.
  void StarMovingTowardsTarget(Engine::WorldText& targetText, std::optional<std::string> finalAmount);

  void Update() override;

 private:
  bool _moveTowardsTarget = false;
  Engine::WorldText* _targetText = nullptr;
  std::optional<std::string> _finalAmount = std::string();
};

}  // namespace Brimvale
