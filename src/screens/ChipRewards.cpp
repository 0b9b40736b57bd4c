#include "screens/ChipRewards.h"

#include <fmt/core.h>

#include "configuration/ISettings.h"
#include "engine/core/WallClock.h"

namespace Brimvale {

namespace {
double SecondsSince(std::int64_t ticks) {
  return Engine::WallClock::SecondsBetween(ticks, Engine::WallClock::NowTicks());
}
}  // namespace

ChipRewards::ChipRewards(Quellory::Configuration::ISettings& settings)
    : _settings(settings),
      _lastTimeGotFreeChips(settings.LastTimeGotFreeChips()),
      _lastTimeWatchedAdvert(settings.LastTimeWatchedAd()) {}

std::string ChipRewards::FreeChipsCountdown() const {
  const double remaining = SECONDS_TO_GET_FREE_CHIPS - SecondsSinceFreeChips();
  const auto hours = static_cast<long long>(remaining / 60) / 60;
  const auto minutes = static_cast<long long>(remaining - static_cast<double>(hours * 3600)) / 60;
  const auto seconds = static_cast<long long>(remaining) - hours * 3600 - minutes * 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void ChipRewards::TakeFreeChips() {
  _lastTimeGotFreeChips = Engine::WallClock::NowTicks();
  _settings.SetLastTimeGotFreeChips(_lastTimeGotFreeChips);
  _settings.SetCurrentWallet(_settings.CurrentWallet() + FREE_REWARD_AMOUNT);
}

std::string ChipRewards::AdvertCountdown() const {
  const auto remaining = static_cast<long long>(SECONDS_TO_WATCH_ADVERT - SecondsSinceAdvert());
  return fmt::format("{:02}:{:02}", remaining / 60, remaining % 60);
}

void ChipRewards::PayAdvert() {
  _lastTimeWatchedAdvert = Engine::WallClock::NowTicks();
  _settings.SetLastTimeWatchedAd(_lastTimeWatchedAdvert);
  _settings.SetCurrentWallet(_settings.CurrentWallet() + ADVERT_REWARD_AMOUNT);
}

double ChipRewards::SecondsSinceFreeChips() const { return SecondsSince(_lastTimeGotFreeChips); }
double ChipRewards::SecondsSinceAdvert() const { return SecondsSince(_lastTimeWatchedAdvert); }

}  // namespace Brimvale
