/*
 * Passes each call to one formatter shared by the whole process, which Use can replace.
 */
#include "engine/CurrencyFormat.h"

namespace Engine {

namespace {

std::unique_ptr<ICurrencyFormatter>& Installed() {
  // A function-local static, so the device's formatter is created on first use, whatever order
  // other files' statics start in.
  static std::unique_ptr<ICurrencyFormatter> formatter = CreateDeviceCurrencyFormatter();
  return formatter;
}

}  // namespace

std::string CurrencyFormat::Format(const Money& amount) { return Installed()->Format(amount); }

void CurrencyFormat::SetLocale(const std::string& localeName) { Installed()->SetLocale(localeName); }

std::string CurrencyFormat::CurrentLocale() { return Installed()->CurrentLocale(); }

void CurrencyFormat::Use(std::unique_ptr<ICurrencyFormatter> formatter) {
  Installed() = formatter ? std::move(formatter) : CreateDeviceCurrencyFormatter();
}

}  // namespace Engine
