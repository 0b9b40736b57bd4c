#pragma once

#include "configuration/GameSpeed.h"

namespace Quellory::Configuration {

// The pace the player wants at the table: its speed, whether a hand the human has
// folded runs on at the quickest speed, and whether the next hand deals itself.
class IPaceSettings {
 public:
  virtual ~IPaceSettings() = default;

  virtual GameSpeed CurrentGameSpeed() const = 0;
  virtual void SetCurrentGameSpeed(GameSpeed speed) = 0;
  virtual bool IsFastForwardAfterFoldEnabled() const = 0;
  virtual void SetIsFastForwardAfterFoldEnabled(bool enabled) = 0;
  virtual bool IsAutoDealEnabled() const = 0;
  virtual void SetIsAutoDealEnabled(bool enabled) = 0;
};

}  // namespace Quellory::Configuration
