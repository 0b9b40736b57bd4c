#pragma once

#include "engine/core/Math.h"

namespace Engine {
class UIText;
}

namespace Brimvale {

class LayoutKit;

// A dark pill with a coin and the wallet's amount in gold; the label is for the screen's controller to fill.
class WalletBadge {
 public:
  static Engine::UIText& Build(LayoutKit& kit, Engine::Vector2 center);
};

}  // namespace Brimvale
