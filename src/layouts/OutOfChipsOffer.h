#pragma once

#include "engine/core/Math.h"

namespace Brimvale {

class LayoutKit;
class OutOfChipsPanel;

// The panel offered to a player out of chips, over everything built before it: a title, the
// reason, and a row of the free chips, the advert and the way back.
class OutOfChipsOffer {
 public:
  // Whether a tap beside the panel's buttons stops at the panel or reaches what lies beneath.
  enum class Taps { StopAtPanel, PassThrough };
  static OutOfChipsPanel& Build(LayoutKit& kit, Engine::Vector2 center, Taps taps);
};

}  // namespace Brimvale
