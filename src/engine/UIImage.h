#pragma once

#include "engine/Sprite.h"
#include "engine/UIElement.h"

namespace Engine {

// An interface image or panel; without a sprite it is a plain coloured box.
class UIImage : public ComponentOf<UIImage, UIElement> {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  float sliceBorder = 0;  // nine-slice corner size in image pixels, 0 to stretch
};

}  // namespace Engine
