#pragma once

#include <string>

namespace Engine {

class IAdvertisingListener;

// A rewarded-video service: listeners hear what happens, initialising starts
// loading, and a placement that is ready can be shown.
class IAdvertisingService {
 public:
  virtual ~IAdvertisingService() = default;
  // A listener stays registered until removed; it must be removed before it is destroyed.
  virtual void AddListener(IAdvertisingListener& listener) = 0;
  virtual void RemoveListener(IAdvertisingListener& listener) = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId) = 0;
};

}  // namespace Engine
