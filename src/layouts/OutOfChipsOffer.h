#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Arrangement.h"

namespace Brimvale {

class LayoutKit;
class OutOfChipsPanel;

// The panel offered to a player out of chips, over everything built before it: a title, the
// reason, and a row of the free chips, the advert and the way back.
class OutOfChipsOffer {
 public:
  // Whether a tap beside the panel's buttons stops at the panel or reaches what lies beneath.
  enum class Taps { StopAtPanel, PassThrough };
  // Lying down the panel keeps to the edges nearest center; upright it stands at portrait, if given.
  static OutOfChipsPanel& Build(LayoutKit& kit, Engine::Vector2 center, Taps taps,
                                std::optional<Engine::Anchored> portrait = std::nullopt);
};

}  // namespace Brimvale
