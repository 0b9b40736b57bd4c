#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quellory::Configuration {

// Reads of the store that notice an entry of the wrong kind under a key (a text where a
// number belongs), which only an edit by hand or a damaged store can leave: such an entry is
// removed, so the setting starts again from its default, and standard error (the console in
// the browser) says so once, when it is removed.
class StoredEntry {
 public:
  static std::int32_t Int(std::string_view key, std::int32_t defaultValue);
  static std::string Text(std::string_view key, std::string_view defaultValue);
  // Removes a value that cannot be read as what it should be, saying why.
  static void Reset(std::string_view key, std::string_view why);
};

}  // namespace Quellory::Configuration
