#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class Scene;

// Turns the open screen into the frame's draw list: every active camera's view
// of the table, lowest depth first, then the interface in hierarchy order.
class FrameRenderer {
 public:
  static DrawList Build(const Scene& scene);
};

}  // namespace Engine
