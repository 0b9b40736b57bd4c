#include "configuration/AdvertisingConfiguration.h"

namespace Quellory::Configuration {

namespace {
std::string& Stored() {
  static std::string gameId;
  return gameId;
}
}  // namespace

const std::string& AdvertisingConfiguration::GameId() { return Stored(); }

void AdvertisingConfiguration::SetGameId(std::string gameId) { Stored() = std::move(gameId); }

}  // namespace Quellory::Configuration
