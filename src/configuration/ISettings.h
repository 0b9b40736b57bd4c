#pragma once

#include <cstdint>

#include "configuration/Language.h"
#include "engine/money/Money.h"

namespace Quellory::Configuration {

// What the game keeps between launches. Properties are a getter named after the
// property and a setter named Set + the property.
class ISettings {
 public:
  virtual ~ISettings() = default;

  virtual Quellory::Localization::Language CurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(Quellory::Localization::Language language) = 0;
  virtual bool AreSoundEffectsEnabled() const = 0;
  virtual void SetAreSoundEffectsEnabled(bool enabled) = 0;
  virtual std::int32_t CurrentCardDeck() const = 0;
  virtual void SetCurrentCardDeck(std::int32_t index) = 0;
  virtual std::int32_t CurrentAvatar() const = 0;
  virtual void SetCurrentAvatar(std::int32_t index) = 0;
  // The human's chips.
  virtual Engine::Money CurrentWallet() const = 0;
  virtual void SetCurrentWallet(const Engine::Money& wallet) = 0;
  // Local wall-clock ticks (100 ns since 1 January of the year 1); 0 when it never happened.
  virtual std::int64_t LastTimeWatchedAd() const = 0;
  virtual void SetLastTimeWatchedAd(std::int64_t ticks) = 0;
  virtual std::int64_t LastTimeGotFreeChips() const = 0;
  virtual void SetLastTimeGotFreeChips(std::int64_t ticks) = 0;
};

}  // namespace Quellory::Configuration
