#include "players/PlayStrategyFactory.h"

#include <iterator>

#include "engine/core/Random.h"
#include "errors/NotImplementedError.h"
#include "players/BasicPlayStrategy.h"
#include "players/CompetentPlayStrategy.h"

namespace Brimvale {

std::shared_ptr<IPlayStrategy> PlayStrategyFactory::GetRandomStrategy(IPlayer* player) const {
  const int drawn = Engine::Random::Range(0, static_cast<int>(std::size(ALL_STRATEGIES)));
  return GetStrategy(static_cast<Strategy>(drawn), player);
}

std::shared_ptr<IPlayStrategy> PlayStrategyFactory::GetStrategy(Strategy strategy, IPlayer* player) const {
  switch (strategy) {
    case Strategy::Competent: return std::make_shared<CompetentPlayStrategy>(player);
    case Strategy::Basic: return std::make_shared<BasicPlayStrategy>(player);
  }
  throw NotImplementedError("IPlayStrategy", ToString(strategy));
}

}  // namespace Brimvale
