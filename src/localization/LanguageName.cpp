/*
 * Ties each language to one name in a switch; the reverse lookup compares against that same
 * switch, so the two directions agree.
 */
#include "localization/LanguageName.h"

#include <algorithm>
#include <cctype>

#include "errors/NotImplementedError.h"

namespace Quellory::Localization {

std::string LanguageName(Language language) {
  switch (language) {
    case Language::English: return "English";
    case Language::Spanish: return "Spanish";
  }
  // Reached only by a value that is none of the cases above; the error carries its number.
  throw Brimvale::NotImplementedError("Language", std::to_string(static_cast<std::int32_t>(language)));
}

std::optional<Language> LanguageNamed(const std::string& name) {
  // A language added to the switch must join this list too, or its name finds none.
  for (Language language : {Language::English, Language::Spanish}) {
    const std::string own = LanguageName(language);
    // The browser build's standard library has no std::ranges::equal.
    if (name.size() == own.size() &&
        std::equal(name.begin(), name.end(), own.begin(),
                   [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
      return language;
  }
  return std::nullopt;
}

}  // namespace Quellory::Localization
