#include "engine/ui/UIElement.h"

#include "engine/core/GameObject.h"

namespace Engine {

Rect UIElement::ScreenRect() const {
  Vector3 center = transform().Position();
  Vector3 scale = transform().LossyScale();
  float width = size.x * scale.x, height = size.y * scale.y;
  return {center.x - width / 2, center.y - height / 2, width, height};
}

}  // namespace Engine
