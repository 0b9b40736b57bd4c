#pragma once

#include <cstdint>

namespace Quellory::Configuration {

// Steps through the card-back designs, wrapping around at either end.
class ICardDeckSettings {
 public:
  virtual ~ICardDeckSettings() = default;
  // Both return the index now persisted.
  virtual std::int32_t CycleNextCardDeck() = 0;
  virtual std::int32_t CyclePreviousCardDeck() = 0;
};

}  // namespace Quellory::Configuration
