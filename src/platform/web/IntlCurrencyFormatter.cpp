/*
 * Formats money through the browser, in the locale given to SetLocale or else in the browser's own
 * language. Locale names with underscores become hyphenated tags on the way in, and CurrentLocale
 * turns them back.
 */
#include "platform/web/IntlCurrencyFormatter.h"

#include <algorithm>
#include <memory>

#include "platform/web/BrowserServices.h"

namespace Engine {

std::string IntlCurrencyFormatter::ToLanguageTag(const std::string& localeName) {
  // Without either mark the search gives npos and the whole name is kept.
  std::string tag = localeName.substr(0, localeName.find_first_of(".@"));
  if (tag.empty() || tag == "C" || tag == "POSIX") return "en-US";
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

std::string IntlCurrencyFormatter::LanguageTag() const {
  if (!_override.empty()) return ToLanguageTag(_override);
  return Browser::ReadText([](char* buffer, int capacity) { return brimvale_language(buffer, capacity); })
      .value_or("en-US");
}

// Falls back to the plain decimal text when the browser gives none.
std::string IntlCurrencyFormatter::Format(const Money& amount) {
  const std::string decimal = amount.ToString();
  const std::string tag = LanguageTag();
  return Browser::ReadText([&](char* buffer, int capacity) {
           return brimvale_format_currency(decimal.c_str(), tag.c_str(), buffer, capacity);
         })
      .value_or(decimal);
}

// An empty name returns to the browser's language.
void IntlCurrencyFormatter::SetLocale(const std::string& localeName) { _override = localeName; }

std::string IntlCurrencyFormatter::CurrentLocale() {
  std::string name = LanguageTag();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

std::unique_ptr<ICurrencyFormatter> CreateDeviceCurrencyFormatter() {
  return std::make_unique<IntlCurrencyFormatter>();
}

}  // namespace Engine
