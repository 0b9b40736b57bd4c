#pragma once

namespace Engine {
class Scene;
}

namespace Brimvale {

// The lobby "Lobby", the screen the game opens on: the wallet under the game's
// name, play, the three ways to the other screens and the rewarded-advert offer.
class LobbyScreen {
 public:
  static constexpr const char* NAME = "Lobby";
  static void Build(Engine::Scene& scene);
};

}  // namespace Brimvale
