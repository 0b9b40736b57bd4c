#pragma once

#include "engine/core/Component.h"

namespace Brimvale {

// The speed of a screen that plays hands: the table and the tutorial run their
// waits and motions at the pace chosen in the settings while the screen is open,
// and at real time again once it closes. A hand the human no longer plays in may
// be rushed at the quickest pace until the chosen one is resumed.
class GamePace : public Engine::ComponentOf<GamePace> {
 public:
  void Awake() override { ResumeChosenPace(); }
  void OnDestroy() override;

  void RushRestOfHand();
  void ResumeChosenPace();
};

}  // namespace Brimvale
