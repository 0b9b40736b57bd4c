#pragma once

#include "engine/ui/Arrangement.h"

namespace Brimvale {

class LayoutKit;
class OutOfChipsPanel;

// The panel offered at the table to a player out of chips: a title, the reason, and the free
// chips and the advert side by side, small enough to stand beside the table in either orientation.
class OutOfChipsOffer {
 public:
  static OutOfChipsPanel& Build(LayoutKit& kit, Engine::Anchored landscape, Engine::Anchored portrait);
};

}  // namespace Brimvale
