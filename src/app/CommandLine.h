#pragma once

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace Brimvale {

// Reads the game's options; throws UsageError for anything it cannot follow.
class CommandLine {
 public:
  static LaunchOptions Parse(const std::vector<std::string>& arguments);
  static std::string Usage();
};

}  // namespace Brimvale
