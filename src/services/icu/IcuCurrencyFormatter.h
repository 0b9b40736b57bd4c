#pragma once

#include <string>

#include "engine/money/ICurrencyFormatter.h"

namespace Engine {

// Currency text from ICU. The locale comes from LC_ALL, then LC_MONETARY, then LANG
// ("C"/"POSIX" fall back to "en_US") unless one was set.
class IcuCurrencyFormatter final : public ICurrencyFormatter {
 public:
  std::string Format(const Money& amount) override;
  // ICU's compact notation for the locale: "$987.6B" in en_US, "987,6 mil M€" in es_ES.
  std::string FormatShort(const Money& amount) override;
  void SetLocale(const std::string& localeName) override;
  std::string CurrentLocale() override;
};

}  // namespace Engine
