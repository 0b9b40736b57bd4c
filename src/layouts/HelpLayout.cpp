#include "layouts/HelpLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "layouts/TypeScale.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr const char* WALLET_PLATE = "Plate";  // the plate a seat's wallet lies on, as the table's parts name it
}  // namespace

void HelpLayout::Awake() {
  for (Engine::WorldText* label : gameObject().OwnerScene()->FindObjectsOfType<Engine::WorldText>()) {
    Engine::SpriteRenderer* plate = nullptr;
    if (label->gameObject().Name() == Seat::WALLET_TEXT)
      if (Engine::GameObject* seat = label->gameObject().Parent())
        for (const auto& child : seat->Children())
          if (child->Name() == WALLET_PLATE) plate = child->GetComponent<Engine::SpriteRenderer>();
    _labels.push_back(
        {label, label->characterSize, label->fit.minSize, label->maxWidth, plate, plate ? plate->size : Vector2{}});
  }
  if (potText) _potPlace = potText->gameObject().GetComponent<Engine::Arrangement>();
  if (_potPlace) _potOffset = _potPlace->landscape.offset;
  Apply();
}

bool HelpLayout::IsPiece(const Engine::WorldText* text) const {
  return std::any_of(pieces.begin(), pieces.end(),
                     [text](const Piece& piece) { return piece.object == &text->gameObject(); });
}

float HelpLayout::Growth(const Engine::WorldText* text) const {
  for (const Label& label : _labels)
    if (label.text == text) return label.text->characterSize - label.size;
  return 0;
}

// However far the camera draws back, no label on the table is drawn under the least size that
// reads, and a wallet's plate grows with its label.
void HelpLayout::KeepLabelsReadable(float pointsPerUnit, bool upright) {
  // Upright the tutorial's table is seen as the real table is, its labels as the table sets them;
  // the hand rankings are the tutorial's own.
  const float least = Engine::Screen::PointsForCss(TypeScale::LEAST_CSS) / pointsPerUnit;
  for (const Label& label : _labels) {
    if (upright && !IsPiece(label.text)) {
      label.text->characterSize = label.size;
      if (label.floor > 0) label.text->fit.minSize = label.floor;
      if (label.plate) label.plate->size = label.plateSize, label.text->maxWidth = label.width;
      continue;
    }
    label.text->characterSize = std::max(label.size, least);
    if (label.floor > 0) label.text->fit.minSize = std::max(label.floor, least);
    const float growth = label.text->characterSize / label.size;
    if (!label.plate) continue;
    label.plate->size = label.plateSize * growth;
    label.text->maxWidth = label.width * growth;
  }
  // The pot's label rises by as much as it and the messages floating up from the board below it
  // grew, so that a peek at the board still leaves it clear.
  if (!_potPlace) return;
  _potPlace->landscape.offset.y = _potOffset.y - (Growth(potText) + Growth(floatingText)) * pointsPerUnit;
  _potPlace->Apply();
}

void HelpLayout::Update() {
  if (_arrangedRevision != Engine::Screen::Revision()) Apply();
}

void HelpLayout::Apply() {
  _arrangedRevision = Engine::Screen::Revision();
  Vector2 screen = Engine::Screen::Size();
  const Engine::Rect safe = Engine::Screen::SafeArea();
  bool upright = Engine::Screen::IsPortrait();
  // Lying down the table fills the safe area right of the column: beside a notch it draws back.
  float fitted = Engine::Screen::SHORT_SIDE * TABLE_WIDTH / (2 * (safe.width - columnWidth));
  camera->orthographicSize = upright ? PORTRAIT_VIEW_SIZE : std::clamp(fitted, WIDE_VIEW_SIZE, NARROW_VIEW_SIZE);
  float ppu = camera->PointsPerUnit();
  KeepLabelsReadable(ppu, upright);
  // Upright the camera looks at the table's centre; lying down it shifts the table to its point.
  Vector2 center = upright ? screen * 0.5f : landscapeTableCenter.At(safe);
  Vector3 eye{(screen.x / 2 - center.x) / ppu, camera->transform().localPosition.y, (center.y - screen.y / 2) / ppu};
  camera->transform().localPosition = eye;

  for (const Piece& piece : pieces) {
    const Region& region = upright ? piece.portrait : piece.landscape;
    Vector2 corner = region.corner.At(safe);
    Vector2 size{region.toRightEdge ? safe.x + safe.width - corner.x : region.size.x,
                 region.toBottomEdge ? safe.y + safe.height - corner.y : region.size.y};
    if (piece.shade) ReachTheScreensEdges(corner, size, safe, screen);
    Vector2 middle = corner + size * 0.5f;
    piece.object->transform().localPosition = {eye.x + (middle.x - screen.x / 2) / ppu, piece.height,
                                               eye.z - (middle.y - screen.y / 2) / ppu};
    if (piece.shade) piece.shade->size = size * (1 / ppu);
  }
}

// A shade laid out to an edge of the safe area runs on under the notch or the home bar to the screen's edge.
void HelpLayout::ReachTheScreensEdges(Vector2& corner, Vector2& size, const Engine::Rect& safe, Vector2 screen) {
  constexpr float SLACK = 0.5f;
  Vector2 end = corner + size;
  if (corner.x <= safe.x + SLACK) corner.x = 0;
  if (corner.y <= safe.y + SLACK) corner.y = 0;
  if (end.x >= safe.x + safe.width - SLACK) end.x = screen.x;
  if (end.y >= safe.y + safe.height - SLACK) end.y = screen.y;
  size = end - corner;
}

}  // namespace Brimvale
