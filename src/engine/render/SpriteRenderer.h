#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

// An image lying in its object's local x-y plane, centred on the object, with
// its top toward local +y. It is seen from the side its local −z axis points
// to (the table is seen from above, so a card shows whichever face points up).
// Without a sprite it draws nothing, unless it is meant as a plain quad of its colour.
class SpriteRenderer final : public ComponentOf<SpriteRenderer> {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  bool fillWithoutSprite = false;
  Vector2 size{1, 1};    // world units before the object's scale
  int sortingOrder = 0;  // higher draws over lower; then the higher object over the lower
};

}  // namespace Engine
