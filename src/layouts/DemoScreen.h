#pragma once

namespace Engine {
class Scene;
}

namespace Brimvale {

// The engine's show screen "Demo": the green table seen by the main camera with
// a few cards, a chip sliding back and forth under a routine, a table label,
// and an interface panel whose button changes a label when pressed.
class DemoScreen {
 public:
  static constexpr const char* NAME = "Demo";
  static constexpr const char* NOT_PRESSED_TEXT = "Not pressed yet";
  static void Build(Engine::Scene& scene);
};

}  // namespace Brimvale
