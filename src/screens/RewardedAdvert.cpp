#include "screens/RewardedAdvert.h"

#include "configuration/AdvertisingConfiguration.h"
#include "engine/ads/Advertisement.h"
#include "screens/ChipRewards.h"

namespace Brimvale {

namespace {
// The advert that pays the chips.
constexpr const char* PLACEMENT = Quellory::Configuration::AdvertisingConfiguration::REWARDED_PLACEMENT;
}  // namespace

bool RewardedAdvert::CanWatch() const { return _rewards.IsAdvertDue() && !_awaited; }

std::string RewardedAdvert::Countdown() const { return _rewards.AdvertCountdown(); }

void RewardedAdvert::Request() {
  if (!CanWatch()) return;
  _awaited = true;
  if (Engine::Advertisement::IsReady(PLACEMENT)) Engine::Advertisement::Show(PLACEMENT);
}

void RewardedAdvert::OnReady(const std::string& placementId) {
  if (_awaited && placementId == PLACEMENT && Engine::Advertisement::IsReady(PLACEMENT)) _awaited = false;
}

bool RewardedAdvert::OnFinished(Engine::ShowResult result) {
  if (result != Engine::ShowResult::Finished) return false;
  _awaited = false;
  return _rewards.PayAdvert();
}

}  // namespace Brimvale
