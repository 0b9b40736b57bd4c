#pragma once

#include <string>

namespace Quellory::Configuration {

// The advertising service's game identifier on a real advertising network, and
// the placement the game shows. The identifier belongs to whoever publishes the
// game, so it is never written in the code: the program sets it at start-up from
// its command line or environment. Empty unless given; the game's own house
// adverts need none.
class AdvertisingConfiguration {
 public:
  // The rewarded video that pays the lobby's free chips.
  static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

  static const std::string& GameId();
  static void SetGameId(std::string gameId);
};

}  // namespace Quellory::Configuration
