#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Brimvale {

// Shows the picture painted for the screen's orientation on the image of its own object,
// and swaps it as soon as the screen turns: a backdrop drawn for a phone held upright
// keeps its name and cards in proportion instead of stretching the landscape one.
class OrientedPicture : public Engine::ComponentOf<OrientedPicture> {
 public:
  Engine::SpritePtr landscape;
  Engine::SpritePtr portrait;

  void Awake() override { Show(); }
  void Update() override;

 private:
  void Show();

  int _shownRevision = -1;
};

}  // namespace Brimvale
