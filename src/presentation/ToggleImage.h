#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Brimvale {

// Shows a switch's on or off picture on the image of its own object, whatever
// set the switch: a tap or the screen showing a saved value.
class ToggleImage : public Engine::ComponentOf<ToggleImage> {
 public:
  Engine::SpritePtr onSprite;
  Engine::SpritePtr offSprite;

  void Start() override { Update(); }
  void Update() override;
};

}  // namespace Brimvale
