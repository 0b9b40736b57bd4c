// holdem-sim: plays hands at the real table on the headless backend and checks
// after every step that no chip was created or lost; with --monkey it plays
// every screen at random and checks the wallet after every frame.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "MonkeyRun.h"
#include "TableSimulation.h"
#include "engine/Application.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SqlitePreferences.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Screens.h"

namespace {

struct Options {
  long long hands = 100;
  bool monkey = false;
  long long frames = 0;
  std::uint64_t seed = 1;
  std::string prefs;
  std::string resources;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "holdem-sim: " << problem << "\nusage: holdem-sim --hands N [--seed S] [--prefs PATH] [--resources DIR]\n"
            << "       holdem-sim --monkey --frames N [--seed S] [--prefs PATH] [--resources DIR]\n";
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--monkey") {
      options.monkey = true;
      continue;
    }
    if (i + 1 >= argc) Usage(flag + " needs a value");
    std::string value = argv[++i];
    try {
      if (flag == "--hands") {
        options.hands = std::stoll(value);
      } else if (flag == "--frames") {
        options.frames = std::stoll(value);
      } else if (flag == "--seed") {
        options.seed = std::stoull(value);
      } else if (flag == "--prefs") {
        options.prefs = value;
      } else if (flag == "--resources") {
        options.resources = value;
      } else {
        Usage("unknown option " + flag);
      }
    } catch (const std::logic_error&) {
      Usage("bad value for " + flag + ": " + value);
    }
  }
  if (options.hands <= 0) Usage("--hands must be positive");
  if (options.monkey && options.frames <= 0) Usage("--monkey needs a positive --frames");
  return options;
}

// Shuffles are seeded from a tick count; a counter makes them repeat with the seed.
std::int64_t SimulatedTicks() {
  static std::int64_t ticks = 0;
  return ++ticks;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  if (options.prefs.empty()) {
    Engine::Preferences::Use(std::make_unique<Engine::MemoryPreferences>());
  } else {
    Engine::Preferences::Use(std::make_unique<Engine::SqlitePreferences>(options.prefs));
  }
  if (!options.resources.empty()) Engine::Resources::SetRoot(options.resources);
  Engine::Random::Seed(options.seed);
  Engine::TickCount::UseSource(&SimulatedTicks);
  Brimvale::RegisterScreens();

  Engine::HeadlessPlatform platform;
  Engine::Application app(platform);
  app.SetRendering(false);
  if (options.monkey) return Brimvale::RunMonkey(app, options.frames, options.seed);
  app.OpenScreen("HoldemPoker");
  Brimvale::TableSimulation simulation(app, options.seed);
  auto started = std::chrono::steady_clock::now();
  std::optional<std::string> broken;
  try {
    broken = simulation.Play(options.hands);
  } catch (const std::exception& error) {
    broken = std::string("an error escaped: ") + error.what();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const auto& result = simulation.Result();
  if (broken) {
    std::cout << "BROKEN in hand " << result.handsPlayed + 1 << " (seed " << options.seed << "): " << *broken << "\n";
    return 1;
  }
  std::cout << "hands played: " << result.handsPlayed << "\n"
            << "showdowns: " << result.showdowns << "\n"
            << "hands with side pots: " << result.handsWithSidePots << "\n"
            << "peeks paid: " << result.peeksPaid << "\n"
            << "human actions: " << result.humanActions << "\n"
            << "free-chip refills of the human: " << result.refills << "\n"
            << "chips accounted: " << result.chipsAccounted.ToString() << "\n"
            << "hands per second: " << static_cast<double>(result.handsPlayed) / seconds << "\n";
  return 0;
}
