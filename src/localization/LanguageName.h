#pragma once

#include <optional>
#include <string>

#include "configuration/Language.h"

namespace Quellory::Localization {

// The language's own name ("English", "Spanish"): the name of its file and the word in error messages.
std::string LanguageName(Language language);
// The language of that name, whatever its letter case; none for a name of no language.
std::optional<Language> LanguageNamed(const std::string& name);

}  // namespace Quellory::Localization
