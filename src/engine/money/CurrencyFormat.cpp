#include "engine/money/CurrencyFormat.h"

#include <optional>

namespace Engine {

namespace {

std::unique_ptr<ICurrencyFormatter>& Installed() {
  static std::unique_ptr<ICurrencyFormatter> formatter = CreateDeviceCurrencyFormatter();
  return formatter;
}

}  // namespace

std::string CurrencyFormat::Format(const Money& amount) { return Installed()->Format(amount); }

std::string CurrencyFormat::FormatShort(const Money& amount) { return Installed()->FormatShort(amount); }

std::string CurrencyFormat::Abbreviate(const std::string& text) {
  // Amounts are written without decimals, so the digits of a text with one amount are all its own.
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  std::optional<Money> amount = Money::TryParse(digits);
  if (!amount) return text;
  std::string full = Format(*amount);
  std::size_t at = text.find(full);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + FormatShort(*amount) + text.substr(at + full.size());
}

void CurrencyFormat::SetLocale(const std::string& localeName) { Installed()->SetLocale(localeName); }

std::string CurrencyFormat::CurrentLocale() { return Installed()->CurrentLocale(); }

void CurrencyFormat::Use(std::unique_ptr<ICurrencyFormatter> formatter) {
  Installed() = formatter ? std::move(formatter) : CreateDeviceCurrencyFormatter();
}

}  // namespace Engine
