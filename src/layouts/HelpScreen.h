#pragma once

namespace Engine {
class Scene;
}

namespace Brimvale {

// The help screen "Help": the ranking of poker hands down the left side and,
// beside it, the tutorial table that deals an opening and teaches peeking.
class HelpScreen {
 public:
  static constexpr const char* NAME = "Help";
  static void Build(Engine::Scene& scene);
};

}  // namespace Brimvale
