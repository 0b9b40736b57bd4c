#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Scene;
class UIElement;
class GameObject;

// Finds interface elements under a screen point and turns taps into clicks.
class EventSystem {
 public:
  // The topmost active element that catches rays at the point, or nullptr.
  static UIElement* Raycast(const Scene& scene, Vector2 point);
  // Whether any active interface element catches rays at the point.
  static bool IsPointerOverInterface(Vector2 point);

  // Called once per frame after input is read: a press remembers the control
  // under the pointer, a release over the same control clicks it.
  void DeliverClicks(Scene& scene);

 private:
  Ref<GameObject> _pressed;
};

}  // namespace Engine
