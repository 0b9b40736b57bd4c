#include "engine/ui/UIText.h"

#include "engine/render/Graphics.h"

namespace Engine {

TextFit::Shown UIText::Shown() const { return fit.Apply(text, style.size, style.bold, ScreenRect().width); }

Vector2 UIText::MeasuredSize() const {
  TextFit::Shown shown = Shown();
  return Graphics::MeasureText(shown.text, shown.size, style.bold);
}

bool UIText::Fits() const {
  Vector2 measured = MeasuredSize();
  Rect box = ScreenRect();
  return measured.x <= box.width + 0.5f && measured.y <= box.height + 0.5f;
}

}  // namespace Engine
