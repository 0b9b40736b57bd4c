#pragma once

namespace Quellory::Configuration {

// Whether a phone or a tablet buzzes when the player's turn comes.
class IVibrationSettings {
 public:
  virtual ~IVibrationSettings() = default;

  virtual bool IsTurnVibrationEnabled() const = 0;
  virtual void SetIsTurnVibrationEnabled(bool enabled) = 0;
};

}  // namespace Quellory::Configuration
