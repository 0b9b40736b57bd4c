#pragma once

#include "engine/core/Component.h"

namespace Engine {
class WorldText;
}

namespace Brimvale {

// The numbered list of the ten hand categories, best first, in the current language.
class HelpHandRankings : public Engine::ComponentOf<HelpHandRankings> {
 public:
  Engine::WorldText* royalFlushText = nullptr;
  Engine::WorldText* straightFlushText = nullptr;
  Engine::WorldText* fourOfAKindText = nullptr;
  Engine::WorldText* fullHouseText = nullptr;
  Engine::WorldText* flushText = nullptr;
  Engine::WorldText* straightText = nullptr;
  Engine::WorldText* threeOfAKindText = nullptr;
  Engine::WorldText* twoPairText = nullptr;
  Engine::WorldText* pairText = nullptr;
  Engine::WorldText* highCardText = nullptr;

  void Awake() override;
};

}  // namespace Brimvale
