#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Scene;

// A point of the logical screen that keeps to an edge or a corner: a fraction
// of the screen's size (0,0 top left, 1,1 bottom right) plus an offset in points.
struct Anchored {
  Vector2 anchor;
  Vector2 offset;

  Vector2 At(Vector2 screen) const { return At(Rect{0, 0, screen.x, screen.y}); }
  // The same point within a part of the screen (the safe area), fractions of its size from its corner.
  Vector2 At(const Rect& area) const {
    return {area.x + anchor.x * area.width + offset.x, area.y + anchor.y * area.height + offset.y};
  }
  // A point laid out on the default landscape screen, kept at the same distance from the nearer edge.
  static Anchored TopLeft(Vector2 offset) { return {{0, 0}, offset}; }
  static Anchored Centered(Vector2 offset) { return {{0.5f, 0.5f}, offset}; }
};

// Where an object stands in each orientation of the screen, applied again as
// soon as the screen changes shape, so that the open screen is re-arranged in
// place: nothing is rebuilt, every card, label and running routine stays.
// Objects keep to the edges of the screen's safe area; backgrounds cover the
// whole screen, insets included.
class Arrangement : public ComponentOf<Arrangement> {
 public:
  Anchored landscape;
  Anchored portrait;
  // Table objects are placed where the table camera (at the origin, looking down)
  // shows the point; zero places an interface object at the point itself.
  float pointsPerUnit = 0;
  float tableHeight = 0;
  // The offsets place the object from its parent, which stands wherever it is; anchors unused.
  bool fromParent = false;
  // The interface element's size in each orientation, when it changes with it.
  std::optional<Vector2> landscapeSize;
  std::optional<Vector2> portraitSize;
  // Lying down on a screen at least WIDE_FROM points wide (a phone held sideways), an object may
  // stand elsewhere and take another size, in the room such a screen leaves beside the table.
  static constexpr float WIDE_FROM = 1560;
  std::optional<Anchored> wide;
  std::optional<Vector2> wideSize;
  // Backgrounds cover the whole screen, whatever its shape.
  bool fillsScreen = false;

  void Apply();
  // Re-arranges the open screen if the logical screen changed since it was last arranged.
  static void ApplyAllIfChanged(Scene& scene);

  void Awake() override;
  void OnDestroy() override;

 private:
  Vector3 PositionFor(Vector2 point) const;
};

}  // namespace Engine
