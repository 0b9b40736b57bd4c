#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Arrangement.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Brimvale {

// Fits a screen laid out on the reference landscape screen (1280 by 720 points)
// to the screen's real shape, in either orientation.
class ScreenArrangement {
 public:
  static constexpr Engine::Vector2 REFERENCE{1280, 720};

  // The same point kept at its distance from the edges it lies near: the left,
  // middle or right third of the reference screen, and the top, middle or bottom.
  static Engine::Anchored NearestEdges(Engine::Vector2 referencePoint);

  // Gives every interface object not yet arranged an arrangement that keeps it
  // to its nearest edges in both orientations; groups laid out at the origin
  // pass it on to their children. The table stays centred on its camera.
  static void KeepToNearestEdges(Engine::Scene& scene);

  // Places an object in each orientation from points of the reference screen
  // (landscape) and of a portrait screen (anchors given separately).
  static Engine::Arrangement& Place(Engine::GameObject& object, Engine::Anchored landscape, Engine::Anchored portrait);
  // Keeps an object where the reference screen has it lying down (to its nearest edges) and,
  // upright, centred across the screen this many points below the bottom edge (negative: above it).
  static Engine::Arrangement& CentredFromBottomUpright(Engine::GameObject& object, float fromBottom);
  static Engine::Arrangement& PlaceOnTable(Engine::GameObject& object, Engine::Anchored landscape,
                                           Engine::Anchored portrait, float height);
  static Engine::Arrangement& FillScreen(Engine::GameObject& object, bool onTable);
};

}  // namespace Brimvale
