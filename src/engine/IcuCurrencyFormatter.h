#pragma once

#include <string>

#include "engine/ICurrencyFormatter.h"

namespace Engine {

// Currency text from ICU. The locale comes from LC_ALL, then LC_MONETARY, then LANG
// ("C"/"POSIX" fall back to "en_US") unless one was set.
class IcuCurrencyFormatter final : public ICurrencyFormatter {
 public:
  std::string Format(const Money& amount) override;
  void SetLocale(const std::string& localeName) override;
  std::string CurrentLocale() override;
};

}  // namespace Engine
