/*
 * Maps world x and z to logical screen points and back with one shared scale and centre, and keeps
 * the list of woken cameras that Main searches. Awake adds a camera and OnDestroy removes it, so
 * the list holds no pointer to a destroyed one.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 eye = transform().Position();
  float ppu = PointsPerUnit();
  Vector2 screen = Screen::Size();
  // World z grows up the screen but y grows down, hence the minus. At 1280 by 720 and 72 points
  // per unit, a point one unit right of the eye and one further along z lands at (712, 288).
  return {screen.x / 2 + (world.x - eye.x) * ppu, screen.y / 2 - (world.z - eye.z) * ppu};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 eye = transform().Position();
  float ppu = PointsPerUnit();
  Vector2 size = Screen::Size();
  return {{eye.x + (screen.x - size.x / 2) / ppu, eye.y, eye.z - (screen.y - size.y / 2) / ppu}, {0, -1, 0}};
}

namespace {
// The cameras of the open screen that have woken; every touch test asks for the main one.
std::vector<Camera*>& AwakeCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::Awake() { AwakeCameras().push_back(this); }

void Camera::OnDestroy() { std::erase(AwakeCameras(), this); }

Camera* Camera::Main() {
  Scene* scene = Scene::Active();
  for (Camera* camera : AwakeCameras())
    if (camera->isMain && camera->IsActiveAndEnabled() && camera->gameObject().OwnerScene() == scene) return camera;
  return nullptr;
}

}  // namespace Engine
