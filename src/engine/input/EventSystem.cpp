#include "engine/input/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIElement.h"

namespace Engine {

namespace {
// Depth-first in drawing order, so the last hit is the topmost.
void RaycastTree(const GameObject& object, Vector2 point, UIElement*& hit) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  for (auto& component : object.Components()) {
    auto* element = dynamic_cast<UIElement*>(component.get());
    if (element && element->enabled && element->raycastTarget && element->ScreenRect().Contains(point)) hit = element;
  }
  for (auto& child : object.Children()) RaycastTree(*child, point, hit);
}

// The object under the element that handles a tap: the element's own or an ancestor's control.
GameObject* ControlOf(UIElement* element) {
  for (GameObject* o = element ? &element->gameObject() : nullptr; o; o = o->Parent())
    if (o->GetComponent<UIButton>() || o->GetComponent<UIToggle>()) return o;
  return nullptr;
}
}  // namespace

UIElement* EventSystem::Raycast(const Scene& scene, Vector2 point) {
  UIElement* hit = nullptr;
  for (auto& root : scene.Roots()) RaycastTree(*root, point, hit);
  return hit;
}

bool EventSystem::IsPointerOverInterface(Vector2 point) {
  Scene* scene = Scene::Active();
  if (!scene) return false;
  // Every touchable object asks about the same tap in the same frame: answer once.
  struct Answer {
    const Scene* scene = nullptr;
    long long frame = -1;
    Vector2 point;
    bool over = false;
  };
  static Answer last;
  if (last.scene != scene || last.frame != Time::FrameCount() || !(last.point == point))
    last = {scene, Time::FrameCount(), point, Raycast(*scene, point) != nullptr};
  return last.over;
}

void EventSystem::DeliverClicks(Scene& scene) {
  Vector2 point;
  if (Input::PointerPressed(point)) {
    // Answered before any click acts, so that a control closing its own panel (cancel, OK) still
    // keeps its tap from whatever lies on the table beneath it.
    IsPointerOverInterface(point);
    GameObject* control = ControlOf(Raycast(scene, point));
    _pressed = control ? control->Handle() : Ref<GameObject>();
  }
  if (!Input::PointerReleased(point)) return;
  GameObject* pressed = _pressed.Get();
  _pressed = {};
  if (!pressed || ControlOf(Raycast(scene, point)) != pressed) return;
  if (auto* button = pressed->GetComponent<UIButton>()) button->Click();
  if (auto* toggle = pressed->GetComponent<UIToggle>(); toggle && toggle->interactable && toggle->IsActiveAndEnabled())
    toggle->Click();
}

}  // namespace Engine
