#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// A piece of the screen-space interface. Its object's world x and y are screen
// points (x right, y down) of the element's centre; size is scaled by the
// object's scale.
class UIElement : public Component {
 public:
  Vector2 size{100, 40};
  bool raycastTarget = true;  // catches taps, so they never reach the table below

  Rect ScreenRect() const;
};

}  // namespace Engine
