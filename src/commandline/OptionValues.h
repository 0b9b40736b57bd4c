#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include "commandline/UsageError.h"

namespace Brimvale::OptionValues {

// The whole text as a decimal whole number from `least` to `most`: no sign the range does not allow,
// no spaces, no base prefix, nothing after the digits. Anything else is a UsageError naming the option.
template <std::integral Number>
Number WholeNumber(const std::string& option, const std::string& text, Number least, Number most) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < least || value > most)
    throw UsageError(option + " needs a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
                     ", not '" + text + "'");
  return value;
}

// A seed of a random generator: any whole number that fits 64 bits, from 0 up.
inline std::uint64_t Seed(const std::string& option, const std::string& text) {
  return WholeNumber(option, text, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
}

// The whole text as a decimal number (such as 2.5) from `least` to `most`.
double Decimal(const std::string& option, const std::string& text, double least, double most);

// A window's width and height in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;
};
// The whole text as a window size such as 1280x720 (or 1280X720), each side from 1 to `mostPixels`.
WindowSize Window(const std::string& option, const std::string& text, int mostPixels);

}  // namespace Brimvale::OptionValues
