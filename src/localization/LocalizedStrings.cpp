#include "localization/LocalizedStrings.h"

#include "localization/Localization.h"

namespace Brimvale {

namespace {

constexpr std::string_view PLACEHOLDER = "{0}";

// Taken once, before the first text is read.
const Quellory::Localization::ILocalization& Texts() {
  static const Quellory::Localization::ILocalization& iLocalization =
      Quellory::Localization::Localization::GetILocalization();
  return iLocalization;
}

}  // namespace

#define BRIMVALE_LOCALIZED_PROPERTY(NAME) \
  std::string LocalizedStrings::NAME() { return Texts().GetLocalizedText(#NAME); }
BRIMVALE_LOCALIZED_KEYS(BRIMVALE_LOCALIZED_PROPERTY)
#undef BRIMVALE_LOCALIZED_PROPERTY

std::string LocalizedStrings::Format(std::string_view pattern, std::string_view argument) {
  std::string text;
  std::size_t start = 0;
  for (std::size_t found = pattern.find(PLACEHOLDER); found != std::string_view::npos;
       found = pattern.find(PLACEHOLDER, start)) {
    text.append(pattern.substr(start, found - start)).append(argument);
    start = found + PLACEHOLDER.size();
  }
  text.append(pattern.substr(start));
  return text;
}

}  // namespace Brimvale
