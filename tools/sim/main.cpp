// holdem-sim: plays hands at the real table on the headless backend and checks
// after every step that no chip was created or lost; with --monkey it plays
// every screen at random and checks the wallet after every frame; with
// --rules-only it plays bots through the hand's rules alone, at engine speed.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "MonkeyRun.h"
#include "RulesOnlyRun.h"
#include "TableSimulation.h"
#include "commandline/CommandLineProgram.h"
#include "commandline/OptionParser.h"
#include "commandline/OptionValues.h"
#include "commandline/UsageError.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "layouts/Screens.h"
#include "platform/headless/HeadlessPlatform.h"
#include "services/sqlite/SqlitePreferences.h"
#include "services/sqlite/WriteBehindPreferences.h"
#include "table/HandKeeper.h"

namespace {

// The ranges and defaults in this text are typed by hand: a change to the limits below, to the
// defaults in Options or to DEFAULT_MONKEY_FRAMES must be repeated here.
constexpr const char* USAGE = R"(Usage: holdem-sim [OPTIONS]
Plays hands at the real table with no window and checks after every step that no chip was created or lost.

  --hands N             hands to play, 1 to 100000000 (default: 100)
  --rules-only          play five computer players through the hand's rules alone, with no screen, and
                        check every chip after every step
  --monkey              play every screen instead with random taps, touches and drags, a wall clock set
                        forward and back, the screen turned now and then, and a check of the wallet
                        after every frame
  --frames N            frames the monkey plays, 1 to 100000000 (default: 10000)
  --seed S              seed of the shared random generator (default: 1)
  --prefs PATH          keep the preferences in this database file (default: in memory)
  --resources DIR       the folder of the game's images, sounds and texts
  --help                show this help
)";
constexpr long long MAX_HANDS = 100'000'000, MAX_FRAMES = 100'000'000, DEFAULT_MONKEY_FRAMES = 10'000;

// Holds the defaults until the parser's callbacks overwrite them, so an option left off the
// command line keeps the value written here.
struct Options {
  long long hands = 100;
  bool monkey = false;
  bool rulesOnly = false;
  // Stays empty unless --frames was given, which lets main refuse the option without --monkey; a
  // default number here would hide whether it was typed.
  std::optional<long long> frames;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> prefs;
  std::optional<std::filesystem::path> resources;
};

// The callbacks keep a reference to the caller's options and write to it only as arguments are
// parsed, so that object must outlive the returned parser.
Brimvale::OptionParser SimulationOptions(Options& options) {
  using namespace Brimvale::OptionValues;
  Brimvale::OptionParser parser;
  parser.Value("--hands", [&](const std::string& v) { options.hands = WholeNumber("--hands", v, 1LL, MAX_HANDS); })
      .Value("--seed", [&](const std::string& v) { options.seed = Seed("--seed", v); })
      .Flag("--monkey", [&] { options.monkey = true; })
      .Flag("--rules-only", [&] { options.rulesOnly = true; })
      .Value("--frames", [&](const std::string& v) { options.frames = WholeNumber("--frames", v, 1LL, MAX_FRAMES); })
      .Value("--prefs", [&](const std::string& v) { options.prefs = v; })
      .Value("--resources", [&](const std::string& v) { options.resources = v; });
  return parser;
}

// Shuffles are seeded from a tick count; a counter makes them repeat with the seed.
std::int64_t SimulatedTicks() {
  // The count lasts for the whole process: the first call returns 1, the second 2, so a tick
  // depends on how many calls came before and not on real time.
  static std::int64_t ticks = 0;
  return ++ticks;
}

// A preferences database can only be a file, new or old, in a folder that exists.
void CheckPreferencesFile(const std::filesystem::path& file) {
  // With an error code passed, a path that can't be examined is reported through the status
  // instead of thrown, so the messages below are the ones the user sees.
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  // A path where nothing exists yet passes, since a new database may be created there; an existing
  // folder is refused.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw std::runtime_error("--prefs names no file: '" + file.string() + "'");
  // A bare name such as "prefs.db" has an empty parent path, which would fail the folder test, so
  // the current folder stands in for it.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, error))
    throw std::runtime_error("--prefs names a file in no folder: '" + file.string() + "'");
}

void UsePreferences(const Options& options) {
  // With no file named, each run starts with no stored preferences and leaves none behind.
  if (!options.prefs) {
    Engine::Preferences::Use(std::make_unique<Engine::MemoryPreferences>());
    return;
  }
  CheckPreferencesFile(*options.prefs);
  // Written as the game writes it, behind the frames: a run killed at any moment leaves the file as the game would.
  Engine::Preferences::Use(
      std::make_unique<Engine::WriteBehindPreferences>(std::make_unique<Engine::SqlitePreferences>(*options.prefs)));
}

// The table draws on the generated art even with no window; without it nothing can be played.
void UseResources(const Options& options) {
  // The root must be set before the check below, which reads it back and so tests the folder the
  // run will use.
  if (options.resources) Engine::Resources::SetRoot(*options.resources);
  std::error_code error;
  if (!std::filesystem::is_directory(Engine::Resources::Root() / "Textures", error))
    throw std::runtime_error("there is no art in '" + Engine::Resources::Root().string() +
                             "' (the build generates it; --resources names another folder)");
}

// Must finish before a screen is opened: PlayHands reads the preferences and opens the table by
// its registered name, and the seed and tick source have to be in place before the first shuffle
// for a run to repeat.
void SetUpServices(const Options& options) {
  UsePreferences(options);
  UseResources(options);
  Engine::Random::Seed(options.seed);
  Engine::TickCount::UseSource(&SimulatedTicks);
  Brimvale::RegisterScreens();
}

// Returns the exit code: 0 when the hands were played with nothing broken, 1 when something broke.
// A monkey run returns its own code and ignores the number of hands.
int PlayHands(const Options& options) {
  // Declared before the application that refers to it, so it's destroyed after it.
  Engine::HeadlessPlatform platform;
  Engine::Application app(platform);
  app.SetRendering(false);
  if (options.monkey) return Brimvale::RunMonkey(app, options.frames.value_or(DEFAULT_MONKEY_FRAMES), options.seed);
  // Read before the table opens, so it holds what an earlier run left rather than anything this
  // run stores.
  const std::string cut = Engine::Preferences::Current().GetString(Brimvale::HandKeeper::HAND_KEY, "");
  app.OpenScreen("HoldemPoker");
  Brimvale::TableSimulation simulation(app, options.seed);
  simulation.TellFirstHandKept(cut, std::cout);
  // Started after the screen is open, so loading doesn't lower the hands per second; a steady
  // clock isn't moved by changes to the system time.
  auto started = std::chrono::steady_clock::now();
  std::optional<std::string> broken;
  // An escaped exception becomes a break like any other, so the report still gives the hand and
  // the seed needed to repeat it.
  try {
    broken = simulation.Play(options.hands);
  } catch (const std::exception& error) {
    broken = std::string("an error escaped: ") + error.what();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const auto& result = simulation.Result();
  if (broken) {
    // The count covers hands already ended, so the one in play is the next: after 41 hands the
    // report names hand 42.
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

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const Brimvale::CommandLineProgram program("holdem-sim", USAGE);
  return program.Run(SimulationOptions(options), Brimvale::CommandLineProgram::Arguments(argc, argv), [&] {
    // Combinations are refused before any service is set up, so a wrong command line opens no
    // preferences file.
    if (options.frames && !options.monkey)
      throw Brimvale::UsageError("--frames counts the monkey's frames: add --monkey");
    // --frames needs no mention here: without --monkey the check above has refused it, and with
    // --monkey this one does.
    if (options.rulesOnly && (options.monkey || options.prefs))
      throw Brimvale::UsageError("--rules-only plays no screen: it takes only --hands and --seed");
    // Returns before SetUpServices, so this mode needs no art or preferences; the seed is handed
    // over directly instead of through the shared generator.
    if (options.rulesOnly) return Brimvale::RunRulesOnly(options.hands, options.seed, std::cout);
    SetUpServices(options);
    return PlayHands(options);
  });
}
