/*
 * Holds one shared service for the whole program and creates the local one on first demand.
 */
#include "engine/ads/Advertisement.h"

#include "engine/ads/LocalAdvertService.h"

namespace Engine {

namespace {
std::shared_ptr<IAdvertisingService>& InUse() {
  static std::shared_ptr<IAdvertisingService> service;
  return service;
}
}  // namespace

IAdvertisingService& Advertisement::Service() {
  if (!InUse()) InUse() = std::make_shared<LocalAdvertService>();
  return *InUse();
}

// Listeners and loading state stay with the replaced service; none are carried over.
void Advertisement::Use(std::shared_ptr<IAdvertisingService> service) { InUse() = std::move(service); }

}  // namespace Engine
