#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider.h"

namespace Brimvale {

// The touchable area over one community card's place: touching it while that
// card is still hidden pays the big blind to put the card on the table at once.
class CommunityCardPlace : public Engine::ComponentOf<CommunityCardPlace> {
 public:
  static constexpr float TOUCH_DISTANCE = 100;

  Engine::Ref<Engine::BoxCollider> objectCollider;
  // 0 to 2 the flop, 3 the turn, 4 the river.
  std::int32_t CardPlace = 0;

  void Start() override;
  void Update() override;

  virtual void CheatOnCommunityCard();
};

}  // namespace Brimvale
