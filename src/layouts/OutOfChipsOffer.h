#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Arrangement.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

class LayoutKit;
class OutOfChipsPanel;

// The panel offered to a player out of chips, over everything built before it: a title, the
// reason, and a row of the free chips, the advert and the way back.
class OutOfChipsOffer {
 public:
  // Whether a tap beside the panel's buttons stops at the panel or reaches what lies beneath.
  enum class Taps { StopAtPanel, PassThrough };
  // The panel is a root of the screen, or a child of parent (centre relative to the parent's). A root
  // panel given a portrait place keeps to the edges nearest center lying down and stands there upright.
  static OutOfChipsPanel& Build(LayoutKit& kit, Engine::Vector2 center, Taps taps, Engine::GameObject* parent = nullptr,
                                std::optional<Engine::Anchored> portrait = std::nullopt);
};

}  // namespace Brimvale
