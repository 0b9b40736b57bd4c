#include "localization/LanguageName.h"

#include "errors/NotImplementedError.h"

namespace Quellory::Localization {

std::string LanguageName(Language language) {
  switch (language) {
    case Language::English: return "English";
    case Language::Spanish: return "Spanish";
  }
  throw Brimvale::NotImplementedError("Language", std::to_string(static_cast<std::int32_t>(language)));
}

}  // namespace Quellory::Localization
