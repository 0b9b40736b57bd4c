#pragma once

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace Brimvale {

// The options of the page's address, which the page hands over as the game's command line
// (?seed=7 arrives as --seed 7), read one by one: an option that cannot be used (no such screen,
// no such language, a seed that is no whole number) is left out with one line on the console, and
// the game starts with that option's default instead of not starting at all.
class AddressOptions {
 public:
  // The screens must be registered first, so that a screen's name can be checked.
  static LaunchOptions Read(const std::vector<std::string>& arguments);

  AddressOptions() = delete;
};

}  // namespace Brimvale
