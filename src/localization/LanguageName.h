#pragma once

#include <string>

#include "configuration/Language.h"

namespace Quellory::Localization {

// The language's own name ("English", "Spanish"): the name of its file and the word in error messages.
std::string LanguageName(Language language);

}  // namespace Quellory::Localization
