#pragma once

#include <cstdint>

namespace Quellory::Localization {

// The languages of the game's texts. The values are persisted; the names are
// also the names of the language files.
enum class Language : std::int32_t {
  English = 0,
  Spanish = 1,
};

}  // namespace Quellory::Localization
