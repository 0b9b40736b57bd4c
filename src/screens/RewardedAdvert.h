#pragma once

#include <string>

#include "engine/ads/ShowResult.h"

namespace Brimvale {

class ChipRewards;

// One offer of the rewarded advert: asked for, awaited while the service shows it, paid
// when watched to the end. Whoever listens to the advertising service passes its news on.
class RewardedAdvert {
 public:
  explicit RewardedAdvert(ChipRewards& rewards) : _rewards(rewards) {}

  bool CanWatch() const;
  bool IsAwaited() const { return _awaited; }
  std::string Countdown() const;
  // A request while the hour runs or an advert is awaited asks for nothing.
  void Request();

  // A request left waiting (made before the advert loaded, or skipped or failed) is offered
  // again once one is ready; the service is not ready while it shows one.
  void OnReady(const std::string& placementId);
  // Only an advert watched to the end pays, and only when its chips can be saved; true when it did.
  bool OnFinished(Engine::ShowResult result);

 private:
  ChipRewards& _rewards;
  bool _awaited = false;
};

}  // namespace Brimvale
