#include "layouts/FormFactor.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace Brimvale {

FormFactor::Form FormFactor::Current() {
  if (!Engine::Screen::CurrentDevice().touch) return Form::Desktop;
  const float shortSide = std::min(Engine::Screen::Width(), Engine::Screen::Height());
  // Half a pixel of slack: the logical screen is rounded to whole points.
  return shortSide * Engine::Screen::CssPixelsPerPoint() >= TABLET_SHORT_SIDE_CSS - 0.5f ? Form::Tablet : Form::Phone;
}

}  // namespace Brimvale
