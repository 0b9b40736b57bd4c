#pragma once

namespace Engine {
class Scene;
}

namespace Brimvale {

// The settings screen "Settings": the title, three choosers (language, card
// back, avatar) side by side on the felt, and the sound-effects switch below.
class SettingsScreen {
 public:
  static constexpr const char* NAME = "Settings";
  static void Build(Engine::Scene& scene);
};

}  // namespace Brimvale
