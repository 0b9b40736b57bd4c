#pragma once

namespace Engine {
class Scene;
}

namespace Brimvale {

// The table screen "HoldemPoker": the felt with five seats round it, the board,
// the deck, the dealer and its controls, and the hand-rankings view.
class HoldemPokerScreen {
 public:
  static constexpr const char* NAME = "HoldemPoker";
  static void Build(Engine::Scene& scene);
};

}  // namespace Brimvale
