#pragma once

#include <memory>
#include <string>

#include "engine/money/ICurrencyFormatter.h"
#include "engine/money/Money.h"

namespace Engine {

// Every amount the game shows: whole chips in the device locale's currency, with its own symbol
// and no decimals ("$5,000,000", "5.000.000 €"), through the device's formatter unless another one
// was installed.
class CurrencyFormat {
 public:
  static std::string Format(const Money& amount);
  // The amount abbreviated the locale's way: "$987.6B".
  static std::string FormatShort(const Money& amount);
  // A text holding one amount written by Format ("Blind $10,000,000,000") with that amount
  // abbreviated ("Blind $10B"); any other text comes back as it was. The short form keeps at most
  // four significant digits ("$987.6B"), or fewer where asked ("$987B"), cut rather than rounded.
  static std::string Abbreviate(const std::string& text, std::size_t digits = 4);
  // A locale name such as "es_ES.UTF-8"; empty returns to the device's.
  static void SetLocale(const std::string& localeName);
  // The locale in use, such as "es_ES".
  static std::string CurrentLocale();
  // Replaces the formatter; nullptr returns to the device's.
  static void Use(std::unique_ptr<ICurrencyFormatter> formatter);
};

}  // namespace Engine
