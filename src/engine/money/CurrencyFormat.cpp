#include "engine/money/CurrencyFormat.h"

#include <array>
#include <cstddef>
#include <optional>

namespace Engine {

namespace {

std::unique_ptr<ICurrencyFormatter>& Installed() {
  static std::unique_ptr<ICurrencyFormatter> formatter = CreateDeviceCurrencyFormatter();
  return formatter;
}

// The table writes the same amounts (wallets, bets, the pot) again and again: each is kept as
// written in the locale it was written in, in a slot picked by its hash, until another amount
// takes the slot or the formatter changes.
class RecentAmounts {
 public:
  const std::string* Find(const std::string& locale, const Money& amount) {
    if (locale != _locale) {
      Forget();
      _locale = locale;
    }
    const Entry& entry = _entries[Slot(amount)];
    return entry.written && entry.amount == amount ? &entry.text : nullptr;
  }
  const std::string& Keep(const Money& amount, std::string text) {
    Entry& entry = _entries[Slot(amount)];
    entry = {amount, std::move(text), true};
    return entry.text;
  }
  void Forget() { _entries = {}; }

 private:
  struct Entry {
    Money amount;
    std::string text;
    bool written = false;
  };
  static std::size_t Slot(const Money& amount) { return amount.Hash() % SLOTS; }

  static constexpr std::size_t SLOTS = 512;
  std::string _locale;
  std::array<Entry, SLOTS> _entries{};
};

RecentAmounts& Recent() {
  static RecentAmounts recent;
  return recent;
}

}  // namespace

std::string CurrencyFormat::Format(const Money& amount) {
  if (const std::string* known = Recent().Find(Installed()->CurrentLocale(), amount)) return *known;
  return Recent().Keep(amount, Installed()->Format(amount));
}

std::string CurrencyFormat::FormatShort(const Money& amount) { return Installed()->FormatShort(amount); }

std::string CurrencyFormat::Abbreviate(const std::string& text, std::size_t digits) {
  // Amounts are written without decimals, so the digits of a text with one amount are all its own.
  std::string written;
  for (char c : text)
    if (c >= '0' && c <= '9') written += c;
  std::optional<Money> amount = Money::TryParse(written);
  if (!amount) return text;
  std::string full = Format(*amount);
  std::size_t at = text.find(full);
  if (at == std::string::npos) return text;
  // The digits past those kept are cut to zeros, which the short form leaves out.
  for (std::size_t i = digits; i < written.size(); ++i) written[i] = '0';
  return text.substr(0, at) + FormatShort(Money::Parse(written)) + text.substr(at + full.size());
}

void CurrencyFormat::SetLocale(const std::string& localeName) { Installed()->SetLocale(localeName); }

std::string CurrencyFormat::CurrentLocale() { return Installed()->CurrentLocale(); }

void CurrencyFormat::Use(std::unique_ptr<ICurrencyFormatter> formatter) {
  Recent().Forget();
  Installed() = formatter ? std::move(formatter) : CreateDeviceCurrencyFormatter();
}

}  // namespace Engine
