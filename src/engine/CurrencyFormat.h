#pragma once

#include <string>

#include "engine/Money.h"

namespace Engine {

// "{0:C0}": the device locale's currency with its own symbol and no decimals.
// The locale comes from LC_ALL, then LC_MONETARY, then LANG ("C"/"POSIX" fall
// back to "en_US") unless the game set one with --locale.
class CurrencyFormat {
 public:
  static std::string Format(const Money& amount);
  // An ICU or POSIX locale name such as "es_ES.UTF-8"; empty returns to the environment's.
  static void SetLocale(const std::string& localeName);
  // The ICU locale in use, such as "es_ES".
  static std::string CurrentLocale();
};

}  // namespace Engine
