#include "configuration/StoredEntry.h"

#include <iostream>

#include "engine/prefs/Preferences.h"

namespace Quellory::Configuration {

namespace {
Engine::IPreferences& Store() { return Engine::Preferences::Current(); }
}  // namespace

// An entry read with two different defaults gives both back only when it is of another kind.
std::int32_t StoredEntry::Int(std::string_view key, std::int32_t defaultValue) {
  const std::string name(key);
  const std::int32_t value = Store().GetInt(name, defaultValue);
  if (value == defaultValue && Store().HasKey(name) && Store().GetInt(name, ~defaultValue) == ~defaultValue)
    Reset(key, "it is not a number");
  return value;
}

std::string StoredEntry::Text(std::string_view key, std::string_view defaultValue) {
  const std::string name(key);
  std::string value = Store().GetString(name, std::string(defaultValue));
  if (value == defaultValue && Store().HasKey(name) && Store().GetString(name, "") == "" &&
      Store().GetString(name, "?") == "?")
    Reset(key, "it is not a text");
  return value;
}

void StoredEntry::Reset(std::string_view key, std::string_view why) {
  std::cerr << "Settings: the saved " << key << " could not be read (" << why
            << "), so it starts again from its default.\n";
  Store().DeleteKey(std::string(key));
}

}  // namespace Quellory::Configuration
