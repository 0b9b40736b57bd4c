#pragma once

#include <cstdint>

namespace Quellory::Configuration {

// Steps through the human's avatars, wrapping around at either end.
class IAvatarSettings {
 public:
  virtual ~IAvatarSettings() = default;
  // Both return the index now persisted.
  virtual std::int32_t CycleNextAvatar() = 0;
  virtual std::int32_t CyclePreviousAvatar() = 0;
};

}  // namespace Quellory::Configuration
