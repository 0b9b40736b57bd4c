#include "layouts/HelpLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

using Engine::Vector2;
using Engine::Vector3;

void HelpLayout::Awake() { Apply(); }

void HelpLayout::Update() {
  if (_arrangedRevision != Engine::Screen::Revision()) Apply();
}

void HelpLayout::Apply() {
  _arrangedRevision = Engine::Screen::Revision();
  Vector2 screen = Engine::Screen::Size();
  bool upright = Engine::Screen::IsPortrait();
  float fitted = Engine::Screen::SHORT_SIDE * TABLE_WIDTH / (2 * (screen.x - columnWidth));
  camera->orthographicSize = upright ? PORTRAIT_VIEW_SIZE : std::clamp(fitted, WIDE_VIEW_SIZE, NARROW_VIEW_SIZE);
  float ppu = camera->PointsPerUnit();
  // Upright the camera looks at the table's centre; lying down it shifts the table to its point.
  Vector2 center = upright ? screen * 0.5f : landscapeTableCenter.At(screen);
  Vector3 eye{(screen.x / 2 - center.x) / ppu, camera->transform().localPosition.y, (center.y - screen.y / 2) / ppu};
  camera->transform().localPosition = eye;

  for (const Piece& piece : pieces) {
    const Region& region = upright ? piece.portrait : piece.landscape;
    Vector2 corner = region.corner.At(screen);
    Vector2 size{region.toRightEdge ? screen.x - corner.x : region.size.x,
                 region.toBottomEdge ? screen.y - corner.y : region.size.y};
    Vector2 middle = corner + size * 0.5f;
    piece.object->transform().localPosition = {eye.x + (middle.x - screen.x / 2) / ppu, piece.height,
                                               eye.z - (middle.y - screen.y / 2) / ppu};
    if (piece.shade) piece.shade->size = size * (1 / ppu);
  }
}

}  // namespace Brimvale
