#pragma once

#include <string>
#include <string_view>

namespace Quellory::Localization {

// Looks up the game's texts in the current language.
class ILocalization {
 public:
  virtual ~ILocalization() = default;
  // The text under the key, whatever the letter case of the key; empty when the language has no such key.
  virtual std::string GetLocalizedText(std::string_view localizationKey) const = 0;
};

}  // namespace Quellory::Localization
