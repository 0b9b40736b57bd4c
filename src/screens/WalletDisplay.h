#pragma once

#include "engine/core/Component.h"

namespace Engine {
class UIText;
}

namespace Brimvale {

// Keeps a label showing the human's chips as currency, read afresh every frame,
// so that chips taken on a screen show at once.
class WalletDisplay : public Engine::ComponentOf<WalletDisplay> {
 public:
  // Provided by the screen's layout.
  Engine::UIText* walletText = nullptr;

  void Awake() override;
  void Update() override;
};

}  // namespace Brimvale
