#pragma once

namespace Engine {
class Scene;
}

namespace Brimvale {

// The free chips screen "Store": one gold button that gives chips or tells how long until it will.
class StoreScreen {
 public:
  static constexpr const char* NAME = "Store";
  static void Build(Engine::Scene& scene);
};

}  // namespace Brimvale
