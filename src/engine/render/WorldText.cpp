#include "engine/render/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine {

namespace {
// Texts are measured at the size the main view draws them: a font's hinting makes small text a
// little wider than large text scaled down.
float MeasurePointsPerUnit() {
  const Camera* camera = Camera::Main();
  return camera ? camera->PointsPerUnit() : 100;
}
}  // namespace

TextFit::Shown WorldText::Fitted() const {
  if (maxWidth <= 0) return {text, characterSize};
  return fit.Apply(text, characterSize, bold, maxWidth, MeasurePointsPerUnit());
}

std::string WorldText::ShownText() const { return Fitted().text; }

WorldText::Bounds WorldText::TextBounds() const { return TextBoundsAt(MeasurePointsPerUnit()); }

WorldText::Bounds WorldText::TextBoundsAt(float points) const {
  Vector3 anchor = transform().Position();
  Vector3 scale = transform().LossyScale();
  TextFit::Shown shown = Fitted();
  float height = shown.size * scale.y;
  float width = shown.text.empty() ? 0 : Graphics::MeasureText(shown.text, height * points, bold).x / points;
  float offset = align == TextAlign::Left ? width / 2 : align == TextAlign::Right ? -width / 2 : 0;
  return {{anchor.x + offset, anchor.y, anchor.z}, {width, 0, text.empty() ? 0 : height}};
}

}  // namespace Engine
