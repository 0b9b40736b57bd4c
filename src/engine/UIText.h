#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/UIElement.h"

namespace Engine {

// An interface text label, laid out in its element's box.
class UIText : public ComponentOf<UIText, UIElement> {
 public:
  std::string text;
  TextStyle style;
  Color& color() { return style.color; }

  // Width and height of the text as the backend's font draws it.
  Vector2 MeasuredSize() const;
  // Whether the text fits inside the box.
  bool Fits() const;
};

}  // namespace Engine
