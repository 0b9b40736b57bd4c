#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UIElement.h"

namespace Engine {

// An interface image or panel. Without a sprite it draws nothing (a portrait not
// chosen yet), unless it is meant as a plain box of its colour (a shade, a bar).
class UIImage final : public ComponentOf<UIImage, UIElement> {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  bool fillWithoutSprite = false;
  float sliceBorder = 0;  // nine-slice corner size in image pixels, 0 to stretch
};

}  // namespace Engine
