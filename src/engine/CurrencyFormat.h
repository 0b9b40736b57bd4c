#pragma once

#include <memory>
#include <string>

#include "engine/ICurrencyFormatter.h"
#include "engine/Money.h"

namespace Engine {

// "{0:C0}" for the whole game: the device locale's currency with its own symbol and no decimals,
// through the device's formatter unless another one was installed.
class CurrencyFormat {
 public:
  static std::string Format(const Money& amount);
  // A locale name such as "es_ES.UTF-8"; empty returns to the device's.
  static void SetLocale(const std::string& localeName);
  // The locale in use, such as "es_ES".
  static std::string CurrentLocale();
  // Replaces the formatter; nullptr returns to the device's.
  static void Use(std::unique_ptr<ICurrencyFormatter> formatter);
};

}  // namespace Engine
