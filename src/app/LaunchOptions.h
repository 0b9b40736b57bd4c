#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "configuration/Language.h"

namespace Brimvale {

// What the command line asked for.
struct LaunchOptions {
  enum class Mode { Window, Screenshot, Headless };

  Mode mode = Mode::Window;
  bool help = false;
  std::filesystem::path screenshotFile;
  std::string screen;  // empty: the default start screen
  // Game time to run before the screenshot or the headless exit, or before the window closes; each
  // of them advances time by the same fixed step per frame, so a seeded run repeats.
  std::optional<double> seconds;
  int windowWidth = 0;  // 0 by 0: the window fits the display; the screenshot is 1280 by 720
  int windowHeight = 0;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> prefsPath;
  std::optional<std::filesystem::path> resourcesDir;
  std::optional<std::string> locale;
  // The language of this run's texts; the language the player chose stays saved as it was.
  std::optional<Quellory::Localization::Language> language;
  // The advertising service's game identifier; when absent, BRIMVALE_AD_GAME_ID is read.
  std::optional<std::string> adGameId;
  bool timing = false;
};

}  // namespace Brimvale
