#include "commandline/OptionValues.h"

#include <fmt/core.h>

namespace Brimvale::OptionValues {

namespace {
// 1000000 rather than 1e+06.
std::string Plain(double number) {
  std::string text = fmt::format("{:f}", number);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

double Decimal(const std::string& option, const std::string& text, double least, double most) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  // Written as a negation so that "nan" fails the range too.
  if (error != std::errc() || stop != end || !(value >= least && value <= most))
    throw UsageError(option + " needs a number from " + Plain(least) + " to " + Plain(most) + ", not '" + text + "'");
  return value;
}

}  // namespace Brimvale::OptionValues
