#include "layouts/TableGrowth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "layouts/FormFactor.h"
#include "layouts/ScreenArrangement.h"

namespace Brimvale {

float TableGrowth::LyingDown() {
  if (!FormFactor::IsTablet()) return 1;
  const float shortSide = std::min(Engine::Screen::Width(), Engine::Screen::Height());
  return 1 + (shortSide / ScreenArrangement::REFERENCE.y - 1) / 2;
}

void TableGrowth::Update() {
  if (_grownRevision != Engine::Screen::Revision()) Grow();
}

void TableGrowth::Grow() {
  _grownRevision = Engine::Screen::Revision();
  const float growth = Engine::Screen::IsPortrait() ? upright : lyingDown;
  transform().localScale = {growth, growth, growth};
}

}  // namespace Brimvale
