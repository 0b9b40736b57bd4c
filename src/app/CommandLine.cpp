#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "app/UsageError.h"
#include "localization/LanguageName.h"

namespace Brimvale {

namespace {

constexpr int MAX_WINDOW_SIDE = 16384;

template <typename Number>
bool ParseWhole(const std::string& text, Number& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::uint64_t ParseSeed(const std::string& value) {
  std::uint64_t seed = 0;
  if (!ParseWhole(value, seed)) throw UsageError("--seed needs a whole number from 0 up, not '" + value + "'");
  return seed;
}

double ParseSeconds(const std::string& value) {
  std::size_t used = 0;
  double seconds = -1;
  try {
    seconds = std::stod(value, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != value.size() || !std::isfinite(seconds) || seconds < 0)
    throw UsageError("--seconds needs a number of seconds from 0 up, not '" + value + "'");
  return seconds;
}

void ParseWindow(const std::string& value, LaunchOptions& options) {
  auto cross = value.find_first_of("xX");
  int width = 0, height = 0;
  if (cross == std::string::npos || !ParseWhole(value.substr(0, cross), width) ||
      !ParseWhole(value.substr(cross + 1), height) || width < 1 || height < 1 || width > MAX_WINDOW_SIDE ||
      height > MAX_WINDOW_SIDE)
    throw UsageError("--window needs a size such as 1280x720 (each side 1 to 16384), not '" + value + "'");
  options.windowWidth = width;
  options.windowHeight = height;
}

Quellory::Localization::Language ParseLanguage(const std::string& value) {
  using Quellory::Localization::Language;
  for (Language language : {Language::English, Language::Spanish}) {
    std::string name = Quellory::Localization::LanguageName(language);
    if (value.size() == name.size() &&
        std::equal(value.begin(), value.end(), name.begin(), [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
      return language;
  }
  throw UsageError("--language needs English or Spanish, not '" + value + "'");
}

std::string NonEmpty(const std::string& option, const std::string& value) {
  if (value.empty()) throw UsageError(option + " needs a value");
  return value;
}

using ValueOption = std::function<void(const std::string&, LaunchOptions&)>;

const std::map<std::string, ValueOption>& ValueOptions() {
  static const std::map<std::string, ValueOption> options = {
      {"--screenshot",
       [](const std::string& v, LaunchOptions& o) {
         o.screenshotFile = NonEmpty("--screenshot", v);
         o.mode = LaunchOptions::Mode::Screenshot;
       }},
      {"--screen", [](const std::string& v, LaunchOptions& o) { o.screen = NonEmpty("--screen", v); }},
      {"--seconds", [](const std::string& v, LaunchOptions& o) { o.seconds = ParseSeconds(v); }},
      {"--window", ParseWindow},
      {"--seed", [](const std::string& v, LaunchOptions& o) { o.seed = ParseSeed(v); }},
      {"--prefs", [](const std::string& v, LaunchOptions& o) { o.prefsPath = NonEmpty("--prefs", v); }},
      {"--resources", [](const std::string& v, LaunchOptions& o) { o.resourcesDir = NonEmpty("--resources", v); }},
      {"--locale", [](const std::string& v, LaunchOptions& o) { o.locale = NonEmpty("--locale", v); }},
      {"--language", [](const std::string& v, LaunchOptions& o) { o.language = ParseLanguage(v); }},
      {"--ad-game-id", [](const std::string& v, LaunchOptions& o) { o.adGameId = NonEmpty("--ad-game-id", v); }},
  };
  return options;
}

}  // namespace

LaunchOptions CommandLine::Parse(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  bool headless = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i], value;
    bool inlineValue = false;
    if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      inlineValue = true;
    }
    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--headless") {
      headless = true;
    } else if (name == "--timing") {
      options.timing = true;
    } else if (auto found = ValueOptions().find(name); found != ValueOptions().end()) {
      if (!inlineValue) {
        if (i + 1 >= arguments.size()) throw UsageError(name + " needs a value");
        value = arguments[++i];
      }
      found->second(value, options);
      continue;
    } else {
      throw UsageError("unknown option '" + arguments[i] + "'");
    }
    if (inlineValue) throw UsageError(name + " takes no value");
  }
  if (headless) {
    if (options.mode == LaunchOptions::Mode::Screenshot)
      throw UsageError("--headless draws nothing, so it cannot take a --screenshot");
    options.mode = LaunchOptions::Mode::Headless;
  }
  return options;
}

std::string CommandLine::Usage() {
  return R"(Usage: holdem [OPTIONS]
Brimvale Hold'em: no-limit Texas Hold'em against four computer players.

  --screen NAME         the screen to start on (default: Lobby)
  --window WxH          window size in pixels, such as 1280x720
  --seed N              seed of the shared random generator (default: from the clock)
  --prefs PATH          the preferences database (default: the user's data folder)
  --resources DIR       the folder of the game's images, sounds and texts
  --locale NAME         the locale for amounts, such as en_US or es_ES
  --language NAME       English or Spanish texts for this run only (the saved choice stays)
  --ad-game-id ID       the advertising network's game identifier (default:
                        $BRIMVALE_AD_GAME_ID); the house adverts need none
  --screenshot FILE     draw offscreen, with no display, and save a PNG image
  --headless            run with no window, no drawing and no sound
  --seconds S           with --screenshot or --headless: game time to run first;
                        in the window: close the game after S seconds
  --timing              in the window: tell on standard error when the first frame showed
  --help                show this help

A screenshot or headless run keeps its preferences in memory unless --prefs is given.
)";
}

}  // namespace Brimvale
