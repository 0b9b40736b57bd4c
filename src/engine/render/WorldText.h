#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextFit.h"

namespace Engine {

// A text label on the table, always drawn upright, anchored at its object.
class WorldText final : public ComponentOf<WorldText> {
 public:
  std::string text;
  Color color = Color::White();
  float characterSize = 0.3f;  // height of a line in world units
  bool bold = false;
  TextAlign align = TextAlign::Center;
  int sortingOrder = 100;
  // With a fit, the text stays within maxWidth world units across (sizes in world units too).
  float maxWidth = 0;
  TextFit fit;

  // The text drawn: the text itself, or its shortened form when even the floor size is too wide.
  std::string ShownText() const;

  struct Bounds {
    Vector3 center;  // world position of the visible text's centre
    Vector3 size;    // world extent (x across, z up the screen)
  };
  // Where the visible text lies, measured with the backend's font at the size the main view draws it.
  Bounds TextBounds() const;
  // The same, measured at the size a view of pointsPerUnit screen points to a world unit draws it:
  // a font's hinting sets small text a little wider than large text scaled down.
  Bounds TextBoundsAt(float pointsPerUnit) const;

 private:
  TextFit::Shown Fitted() const;
};

}  // namespace Engine
