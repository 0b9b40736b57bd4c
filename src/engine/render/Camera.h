#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

// An orthographic view looking straight down at the table (along −y). Screen
// points run from the top-left corner of the logical screen, x right, y down.
class Camera final : public ComponentOf<Camera> {
 public:
  float orthographicSize = 5;         // half the view's short side in world units
  float uprightOrthographicSize = 0;  // the same while the screen stands upright, unless zero
  int depth = 0;                      // higher draws later, over lower ones
  bool clearsBackground = true;
  Color backgroundColor = Color::FromBytes(12, 40, 24);
  bool isMain = false;

  // The view spans the screen's short side, so the table keeps its scale when the screen turns.
  float PointsPerUnit() const {
    bool upright = Screen::IsPortrait() && uprightOrthographicSize > 0;
    return Screen::SHORT_SIDE / (2 * (upright ? uprightOrthographicSize : orthographicSize));
  }
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The active camera marked main in the open screen, or nullptr.
  static Camera* Main();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Engine
