#pragma once

#include <string>

#include "engine/money/ICurrencyFormatter.h"

namespace Engine {

// Currency text from the browser's Intl.NumberFormat in the browser's language (navigator.language),
// with the currency of the language's region.
class IntlCurrencyFormatter final : public ICurrencyFormatter {
 public:
  std::string Format(const Money& amount) override;
  void SetLocale(const std::string& localeName) override;
  std::string CurrentLocale() override;

  // "es_ES.UTF-8" and "es_ES@euro" as the browser names them: "es-ES".
  static std::string ToLanguageTag(const std::string& localeName);

 private:
  std::string LanguageTag() const;

  std::string _override;
};

}  // namespace Engine
