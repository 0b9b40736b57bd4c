#pragma once

#include <cstdint>

namespace Quellory::Configuration {

// Steps through the card-back designs, wrapping around at either end, and chooses the faces.
class ICardDeckSettings {
 public:
  virtual ~ICardDeckSettings() = default;
  // Both return the index now persisted.
  virtual std::int32_t CycleNextCardDeck() = 0;
  virtual std::int32_t CyclePreviousCardDeck() = 0;
  // Faces in four colours (black spades, red hearts, blue diamonds, green clubs) instead of two.
  virtual bool IsFourColourDeck() const = 0;
  virtual void SetIsFourColourDeck(bool fourColours) = 0;
};

}  // namespace Quellory::Configuration
