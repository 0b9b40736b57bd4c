#include "commandline/OptionValues.h"

#include <fmt/core.h>

#include <cctype>
#include <locale>
#include <optional>
#include <sstream>

namespace Brimvale::OptionValues {

namespace {
// A plain decimal ("12", "-0.5", ".5", "3."), as std::from_chars reads the fixed format, but through a
// classic-locale stream: the browser build's standard library has no floating-point from_chars.
std::optional<double> FixedDecimal(const std::string& text) {
  std::size_t digits = 0;
  bool point = false;
  for (std::size_t i = text.starts_with('-') ? 1 : 0; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  double value = 0;
  stream >> value;
  return stream.fail() ? std::nullopt : std::optional<double>(value);
}

// 1000000 rather than 1e+06.
std::string Plain(double number) {
  std::string text = fmt::format("{:f}", number);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

double Decimal(const std::string& option, const std::string& text, double least, double most) {
  const std::optional<double> value = FixedDecimal(text);
  if (!value || *value < least || *value > most)
    throw UsageError(option + " needs a number from " + Plain(least) + " to " + Plain(most) + ", not '" + text + "'");
  return *value;
}

WindowSize Window(const std::string& option, const std::string& text, int mostPixels) {
  const auto cross = text.find_first_of("xX");
  if (cross == std::string::npos) throw UsageError(option + " needs a size such as 1280x720, not '" + text + "'");
  return {WholeNumber(option + " width", text.substr(0, cross), 1, mostPixels),
          WholeNumber(option + " height", text.substr(cross + 1), 1, mostPixels)};
}

}  // namespace Brimvale::OptionValues
