#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/TextFit.h"
#include "engine/ui/UIElement.h"

namespace Engine {

// An interface text label, laid out in its element's box.
class UIText final : public ComponentOf<UIText, UIElement> {
 public:
  std::string text;
  TextStyle style;
  TextFit fit;  // by default the text keeps its size
  Color& color() { return style.color; }

  // The text and size drawn: the text itself, or made to fit the box's width.
  TextFit::Shown Shown() const;
  // Width and height of the shown text as the backend's font draws it.
  Vector2 MeasuredSize() const;
  // Whether the shown text fits inside the box.
  bool Fits() const;
};

}  // namespace Engine
