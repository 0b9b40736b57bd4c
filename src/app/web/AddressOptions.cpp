#include "app/web/AddressOptions.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>

#include "app/CommandLine.h"
#include "commandline/UsageError.h"
#include "engine/core/ScreenRegistry.h"

namespace Brimvale {

namespace {

// "?seed=abc", as the player wrote it in the address.
std::string AsWritten(const std::vector<std::string>& option) {
  std::string name = option[0].substr(option[0].find_first_not_of('-'));
  return fmt::format("?{}={}", name, option.size() > 1 ? option[1] : "");
}

void Ignore(const std::vector<std::string>& option, const std::string& why) {
  std::cerr << fmt::format("holdem: ignoring {} in the address ({}); the game starts without it\n", AsWritten(option),
                           why);
}

}  // namespace

LaunchOptions AddressOptions::Read(const std::vector<std::string>& arguments) {
  std::vector<std::string> usable;
  for (std::size_t at = 0; at < arguments.size(); at += 2) {
    std::vector<std::string> option(
        arguments.begin() + static_cast<std::ptrdiff_t>(at),
        arguments.begin() + static_cast<std::ptrdiff_t>(std::min(at + 2, arguments.size())));
    try {
      CommandLine::Parse(option);
      usable.insert(usable.end(), option.begin(), option.end());
    } catch (const UsageError& error) {
      Ignore(option, error.what());
    }
  }
  LaunchOptions options = CommandLine::Parse(usable);
  if (!options.screen.empty() && !Engine::ScreenRegistry::IsRegistered(options.screen)) {
    Ignore({"--screen", options.screen}, "there is no screen of that name");
    options.screen.clear();
  }
  return options;
}

}  // namespace Brimvale
