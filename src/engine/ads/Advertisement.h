#pragma once

#include <memory>
#include <string>

#include "engine/ads/IAdvertisingService.h"

namespace Engine {

// The advertising service the game uses: the local house-advert provider
// unless another one was installed.
class Advertisement {
 public:
  static IAdvertisingService& Service();
  // Replaces the service; nullptr returns to a fresh local provider.
  static void Use(std::shared_ptr<IAdvertisingService> service);

  static void AddListener(IAdvertisingListener& listener) { Service().AddListener(listener); }
  static void RemoveListener(IAdvertisingListener& listener) { Service().RemoveListener(listener); }
  static void Initialize(const std::string& gameId, bool testMode) { Service().Initialize(gameId, testMode); }
  static bool IsReady(const std::string& placementId) { return Service().IsReady(placementId); }
  static void Show(const std::string& placementId) { Service().Show(placementId); }
};

}  // namespace Engine
