#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

// An orthographic view looking straight down at the table (along −y). Screen
// points run from the top-left corner of the logical screen, x right, y down.
class Camera : public ComponentOf<Camera> {
 public:
  float orthographicSize = 5;  // half the view's height in world units
  int depth = 0;               // higher draws later, over lower ones
  bool clearsBackground = true;
  Color backgroundColor = Color::FromBytes(12, 40, 24);
  bool isMain = false;

  // The logical screen every camera and interface is laid out in.
  static constexpr float SCREEN_WIDTH = 1280;
  static constexpr float SCREEN_HEIGHT = 720;

  float PointsPerUnit() const { return SCREEN_HEIGHT / (2 * orthographicSize); }
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The active camera marked main in the open screen, or nullptr.
  static Camera* Main();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Engine
