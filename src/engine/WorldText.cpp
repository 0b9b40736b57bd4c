/*
 * Computes the box a world text covers from its anchor, scale and alignment.
 */
#include "engine/WorldText.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

namespace Engine {

WorldText::Bounds WorldText::TextBounds() const {
  Vector3 anchor = transform().Position();
  Vector3 scale = transform().LossyScale();
  float height = characterSize * scale.y;
  // Measure at a fixed point size and convert: text scales linearly.
  constexpr float MEASURE_SIZE = 100;
  // A width of 250 measured at size 100 becomes 5 for a height of 2.
  float width = text.empty() ? 0 : Graphics::MeasureText(text, MEASURE_SIZE, bold).x / MEASURE_SIZE * height;
  // The box is described by its centre: left-aligned text runs rightwards from the anchor, so its
  // centre lies half a width to the right.
  float offset = align == TextAlign::Left ? width / 2 : align == TextAlign::Right ? -width / 2 : 0;
  return {{anchor.x + offset, anchor.y, anchor.z}, {width, 0, text.empty() ? 0 : height}};
}

}  // namespace Engine
