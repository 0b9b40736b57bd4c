/*
 * Measures a label's text through Graphics and tests the result against the element's screen
 * rectangle.
 */
#include "engine/UIText.h"

#include "engine/Graphics.h"

namespace Engine {

Vector2 UIText::MeasuredSize() const { return Graphics::MeasureText(text, style.size, style.bold); }

bool UIText::Fits() const {
  Vector2 measured = MeasuredSize();
  Rect box = ScreenRect();
  // Half a unit of slack per axis: a text 100.4 wide fits a box of 100.
  return measured.x <= box.width + 0.5f && measured.y <= box.height + 0.5f;
}

}  // namespace Engine
