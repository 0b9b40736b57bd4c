/*
 * Maps between world and screen for a camera looking straight down the y axis, with its own
 * position at the screen's centre.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 eye = transform().Position();
  float ppu = PointsPerUnit();
  // Screen y falls as z grows: at 10 points per unit, 2 units further along z means 20 less in y.
  return {SCREEN_WIDTH / 2 + (world.x - eye.x) * ppu, SCREEN_HEIGHT / 2 - (world.z - eye.z) * ppu};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 eye = transform().Position();
  float ppu = PointsPerUnit();
  return {{eye.x + (screen.x - SCREEN_WIDTH / 2) / ppu, eye.y, eye.z - (screen.y - SCREEN_HEIGHT / 2) / ppu},
          {0, -1, 0}};
}

Camera* Camera::Main() {
  Scene* scene = Scene::Active();
  if (!scene) return nullptr;
  for (Camera* camera : scene->FindObjectsOfType<Camera>())
    if (camera->isMain && camera->IsActiveAndEnabled()) return camera;
  return nullptr;
}

}  // namespace Engine
