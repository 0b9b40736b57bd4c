#include "engine/ui/Arrangement.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIElement.h"

namespace Engine {

namespace {
std::vector<Arrangement*>& AwakeArrangements() {
  static std::vector<Arrangement*> arrangements;
  return arrangements;
}

int& ArrangedRevision() {
  static int revision = -1;
  return revision;
}
}  // namespace

Vector3 Arrangement::PositionFor(Vector2 point) const {
  if (pointsPerUnit <= 0) return {point.x, point.y, transform().localPosition.z};
  Vector2 screen = Screen::Size();
  return {(point.x - screen.x / 2) / pointsPerUnit, tableHeight, (screen.y / 2 - point.y) / pointsPerUnit};
}

void Arrangement::Apply() {
  Vector2 screen = Screen::Size();
  bool portraitScreen = Screen::IsPortrait();
  bool wideScreen = !portraitScreen && wide && screen.x >= WIDE_FROM;
  const Anchored& place = portraitScreen ? portrait : wideScreen ? *wide : landscape;
  if (fromParent)
    transform().localPosition = pointsPerUnit > 0
                                    ? PositionFor(screen * 0.5f + place.offset)
                                    : Vector3{place.offset.x, place.offset.y, transform().localPosition.z};
  else
    transform().localPosition = PositionFor(fillsScreen ? screen * 0.5f : place.At(Screen::SafeArea()));
  const std::optional<Vector2>& size = portraitScreen           ? portraitSize
                                       : wideScreen && wideSize ? wideSize
                                                                : landscapeSize;
  if (auto* element = gameObject().GetComponent<UIElement>()) {
    if (fillsScreen)
      element->size = screen;
    else if (size)
      element->size = *size;
  }
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>(); sprite && fillsScreen && pointsPerUnit > 0)
    sprite->size = screen * (1 / pointsPerUnit);
}

void Arrangement::ApplyAllIfChanged(Scene& scene) {
  if (ArrangedRevision() == Screen::Revision()) return;
  ArrangedRevision() = Screen::Revision();
  for (Arrangement* arrangement : AwakeArrangements())
    if (arrangement->gameObject().OwnerScene() == &scene) arrangement->Apply();
}

void Arrangement::Awake() {
  AwakeArrangements().push_back(this);
  Apply();
}

void Arrangement::OnDestroy() { std::erase(AwakeArrangements(), this); }

}  // namespace Engine
