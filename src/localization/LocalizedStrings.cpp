#include "localization/LocalizedStrings.h"

#include "localization/Localization.h"

namespace Brimvale {

namespace {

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
  return Format(pattern, {argument});
}

std::string LocalizedStrings::Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  // One pass over the pattern, so an argument's own text is never filled in again.
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::size_t index = at + 2 < pattern.size() && pattern[at] == '{' && pattern[at + 2] == '}'
                                  ? static_cast<std::size_t>(pattern[at + 1] - '0')
                                  : arguments.size();
    if (index < arguments.size()) {
      text.append(arguments.begin()[index]);
      at += 2;
    } else {
      text.push_back(pattern[at]);
    }
  }
  return text;
}

}  // namespace Brimvale
