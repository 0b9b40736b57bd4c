#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/PreferencesLock.h"

namespace Brimvale {

// Starts the game as its command line says: in the window, drawing one
// screenshot offscreen, or headless. Returns the process's exit status:
// 0 when all went well, 2 for a command line it cannot follow, 1 for any other failure.
class GameLauncher {
 public:
  using Clock = std::chrono::steady_clock;

  static int Main(const std::vector<std::string>& arguments, Clock::time_point launched);

 private:
  static int Run(const LaunchOptions& options, Clock::time_point launched);
  static void SetUpServices(const LaunchOptions& options);
  static void CheckResources();
  static std::string AdvertisingGameId(const LaunchOptions& options);
  static std::string StartScreen(const LaunchOptions& options);
  // The lock that keeps other copies of the game off the file, held while the game runs.
  static std::unique_ptr<PreferencesLock> OpenPreferences(const LaunchOptions& options);
  static void UseLanguage(const LaunchOptions& options);
  static void RunWindow(const LaunchOptions& options, const std::string& screen, Clock::time_point launched);
  static void RunScreenshot(const LaunchOptions& options, const std::string& screen);
  static void RunHeadless(const LaunchOptions& options, const std::string& screen);
};

}  // namespace Brimvale
