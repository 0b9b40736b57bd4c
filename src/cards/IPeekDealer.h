#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Brimvale {

// What the table's dealer does for card peeking: the prices, the payment, the
// early reveal of a community card and the floating message. The dealer is a
// component of the open screen that also derives from this.
class IPeekDealer {
 public:
  virtual ~IPeekDealer() = default;

  // communityCard: the big blind for a community card, else the half blind for a hole card.
  virtual bool HumanPlayerHasEnoughMoneyToSeeCard(bool communityCard) = 0;
  // Takes the price from the human's wallet and returns it formatted for display.
  virtual std::string HumanPlayerPaysToSeeCard(bool communityCard) = 0;
  // True when that community card is already on the table (or none is waiting).
  virtual bool HasCommunityCardBeenDealed(int communityCardIndex) = 0;
  // Puts the hidden community card on its place at once, face up and dimmed.
  virtual void MoveCommunityCard(int communityCardIndex) = 0;
  virtual void GenerateFloatingMessage(Engine::Vector3 position, std::string message) = 0;

  // The dealer of the open screen, or nullptr on a screen without one.
  static IPeekDealer* InOpenScreen() {
    Engine::Scene* scene = Engine::Scene::Active();
    return scene ? scene->FindObjectOfType<IPeekDealer>() : nullptr;
  }
};

}  // namespace Brimvale
