/*
 * Gives objects a place for each orientation by adding an Arrangement, which is applied at once.
 * Layouts place their special objects first; KeepToNearestEdges then walks the scene and ties the
 * remaining interface to the edges it stands near, leaving arranged objects as they are.
 */
#include "layouts/ScreenArrangement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIElement.h"
#include "layouts/LayoutKit.h"

namespace Brimvale {

using Engine::Anchored;
using Engine::Arrangement;
using Engine::GameObject;
using Engine::Vector2;

namespace {
// Which third of the length a point is in, as an anchor of 0, 0.5 or 1; the exact borders count as
// the middle.
float Third(float at, float length) {
  if (at < length / 3) return 0;
  return at > 2 * length / 3 ? 1.f : 0.5f;
}

bool HoldsInterface(const GameObject& object) {
  if (object.GetComponent<Engine::UIElement>()) return true;
  for (const auto& child : object.Children())
    if (HoldsInterface(*child)) return true;
  return false;
}

void Arrange(GameObject& object) {
  // A second arrangement would compete with the layout's own, so arranged objects are skipped
  // along with their children.
  if (object.GetComponent<Arrangement>() || object.GetComponent<Engine::Camera>()) return;
  Engine::Vector3 at = object.transform().localPosition;
  // A bare group at the origin leaves its children in screen points, so each is arranged alone.
  // Anything else moves as one piece with its children.
  bool group = at.x == 0 && at.y == 0 && !object.GetComponent<Engine::UIElement>();
  if (group) {
    for (auto& child : object.Children()) Arrange(*child);
    return;
  }
  Anchored place = ScreenArrangement::NearestEdges({at.x, at.y});
  ScreenArrangement::Place(object, place, place);
}
}  // namespace

// On a height of 720, y = 590 gives anchor 1 and offset 590 - 720 = -130, so it stays 130 above
// the bottom edge.
Anchored ScreenArrangement::NearestEdges(Vector2 point) {
  Vector2 anchor{Third(point.x, REFERENCE.x), Third(point.y, REFERENCE.y)};
  return {anchor, {point.x - anchor.x * REFERENCE.x, point.y - anchor.y * REFERENCE.y}};
}

void ScreenArrangement::KeepToNearestEdges(Engine::Scene& scene) {
  for (auto& root : scene.Roots())
    if (HoldsInterface(*root)) Arrange(*root);
}

Arrangement& ScreenArrangement::Place(GameObject& object, Anchored landscape, Anchored portrait) {
  auto& arrangement = object.AddComponent<Arrangement>();
  arrangement.landscape = landscape;
  arrangement.portrait = portrait;
  arrangement.Apply();
  return arrangement;
}

Arrangement& ScreenArrangement::CentredFromBottomUpright(GameObject& object, float fromBottom) {
  // Read before Place, whose Apply may move the object.
  Engine::Vector3 at = object.transform().localPosition;
  return Place(object, NearestEdges({at.x, at.y}), {{0.5f, 1}, {0, fromBottom}});
}

Arrangement& ScreenArrangement::PlaceOnTable(GameObject& object, Anchored landscape, Anchored portrait, float height) {
  auto& arrangement = object.AddComponent<Arrangement>();
  arrangement.landscape = landscape;
  arrangement.portrait = portrait;
  // Units and height must be set before Apply, so Place, which applies at once, cannot be reused
  // here.
  arrangement.pointsPerUnit = LayoutKit::POINTS_PER_UNIT;
  arrangement.tableHeight = height;
  arrangement.Apply();
  return arrangement;
}

Arrangement& ScreenArrangement::FillScreen(GameObject& object, bool onTable) {
  auto& arrangement = object.AddComponent<Arrangement>();
  arrangement.fillsScreen = true;
  if (onTable) {
    arrangement.pointsPerUnit = LayoutKit::POINTS_PER_UNIT;
    // Keeps the object at the height it was built at.
    arrangement.tableHeight = object.transform().localPosition.y;
  }
  arrangement.Apply();
  return arrangement;
}

}  // namespace Brimvale
