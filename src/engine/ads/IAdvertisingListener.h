#pragma once

#include <string>

#include "engine/ads/ShowResult.h"

namespace Engine {

// Told by the advertising service, always on the main loop, what became of its adverts.
class IAdvertisingListener {
 public:
  virtual ~IAdvertisingListener() = default;
  virtual void OnAdvertReady(const std::string& placementId) = 0;
  virtual void OnAdvertError(const std::string& message) = 0;
  virtual void OnAdvertStarted(const std::string& placementId) = 0;
  virtual void OnAdvertFinished(const std::string& placementId, ShowResult result) = 0;
};

}  // namespace Engine
