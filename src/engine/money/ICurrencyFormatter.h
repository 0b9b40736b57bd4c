#pragma once

#include <memory>
#include <string>

#include "engine/money/Money.h"

namespace Engine {

// Writes amounts as whole chips in the locale's currency, with its own symbol and no decimals.
class ICurrencyFormatter {
 public:
  virtual ~ICurrencyFormatter() = default;
  virtual std::string Format(const Money& amount) = 0;
  // The amount abbreviated the locale's way ("$987.6B"), never rounded up; a formatter
  // without a short form writes it in full.
  virtual std::string FormatShort(const Money& amount) { return Format(amount); }
  // A locale name such as "es_ES.UTF-8" or "es-ES"; empty returns to the device's.
  virtual void SetLocale(const std::string& localeName) = 0;
  // The locale in use, such as "es_ES".
  virtual std::string CurrentLocale() = 0;
};

// The device's own formatter. Every program links exactly one currency service that defines it:
// ICU on the desktop, the browser's Intl on the web.
std::unique_ptr<ICurrencyFormatter> CreateDeviceCurrencyFormatter();

}  // namespace Engine
