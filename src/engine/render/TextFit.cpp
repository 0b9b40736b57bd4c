#include "engine/render/TextFit.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace Engine {

namespace {

// The largest size up to size (in points) at which text is no wider than maxWidth points; the
// width grows with the size, but a real font's hinting makes it only nearly proportional.
float SizeWithin(const std::string& text, float size, bool bold, float maxWidth) {
  float width = Graphics::MeasureText(text, size, bold).x;
  if (width <= maxWidth) return size;
  float fitted = size * maxWidth / width;
  while (fitted > 1 && Graphics::MeasureText(text, fitted, bold).x > maxWidth) fitted *= 0.97f;
  return fitted;
}

}  // namespace

TextFit::Shown TextFit::Apply(const std::string& text, float size, bool bold, float maxWidth,
                              float pointsPerUnit) const {
  if (minSize <= 0 || text.empty()) return {text, size};
  float floor = std::min(minSize, size) * pointsPerUnit;
  float fitted = SizeWithin(text, size * pointsPerUnit, bold, maxWidth * pointsPerUnit);
  Shown shown{text, std::max(fitted, floor) / pointsPerUnit};
  for (const auto& shorten : shortenings) {
    if (fitted >= floor) break;
    shown.text = shorten(text);
    fitted = SizeWithin(shown.text, size * pointsPerUnit, bold, maxWidth * pointsPerUnit);
    shown.size = std::max(fitted, floor) / pointsPerUnit;
  }
  return shown;
}

}  // namespace Engine
