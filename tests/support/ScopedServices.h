#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "configuration/AdvertisingConfiguration.h"
#include "configuration/Language.h"
#include "engine/ads/Advertisement.h"
#include "engine/ads/LocalAdvertService.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "localization/Localization.h"

namespace Brimvale::Testing {

// The game's global services for the length of one test: it starts with a fresh
// in-memory store of settings, installs whatever else the test asks for, and on
// leaving puts every service back as a fresh program has it (the device's
// currency, a clock-seeded generator, the real clocks, the local advert provider
// with no game identifier, the resource root it found), whether or not the test
// changed it. The language goes back to English once the test has chosen one: the
// process-wide localization is not created just to be reset. Declare it before the
// application it serves, so that the application closes while the test's services
// are still in place.
class ScopedServices {
 public:
  ScopedServices() : _resourceRoot(Engine::Resources::Root()) {
    Engine::Preferences::Use(std::make_unique<Engine::MemoryPreferences>());
  }
  ~ScopedServices() {
    Engine::Advertisement::Use(nullptr);
    Quellory::Configuration::AdvertisingConfiguration::SetGameId("");
    Engine::WallClock::UseSource({});
    Engine::TickCount::UseSource(nullptr);
    Engine::Random::UseSource(nullptr);
    Engine::Resources::SetRoot(_resourceRoot);
    if (_languageChosen)
      Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(
          Quellory::Localization::Language::English);
    Engine::CurrencyFormat::SetLocale("");
    Engine::Preferences::Use(nullptr);
  }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

  ScopedServices& UsePreferences(std::unique_ptr<Engine::IPreferences> store) {
    Engine::Preferences::Use(std::move(store));
    return *this;
  }
  // A locale name such as "en_US" or "es_ES.UTF-8".
  ScopedServices& UseCurrencyLocale(const std::string& locale) {
    Engine::CurrencyFormat::SetLocale(locale);
    return *this;
  }
  ScopedServices& UseLanguage(Quellory::Localization::Language language) {
    _languageChosen = true;
    Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(language);
    return *this;
  }
  // A fresh local advertising service, and the game identifier the game initialises it with.
  ScopedServices& UseAdverts(std::string gameId, Engine::LocalAdvertService::Options options = {}) {
    Quellory::Configuration::AdvertisingConfiguration::SetGameId(std::move(gameId));
    Engine::Advertisement::Use(std::make_shared<Engine::LocalAdvertService>(std::move(options)));
    return *this;
  }
  ScopedServices& UseWallClock(std::function<std::int64_t()> ticks) {
    Engine::WallClock::UseSource(std::move(ticks));
    return *this;
  }
  ScopedServices& UseTickCount(std::int64_t (*milliseconds)()) {
    Engine::TickCount::UseSource(milliseconds);
    return *this;
  }
  ScopedServices& UseResourceRoot(const std::filesystem::path& root) {
    Engine::Resources::SetRoot(root);
    return *this;
  }

 private:
  std::filesystem::path _resourceRoot;
  bool _languageChosen = false;
};

}  // namespace Brimvale::Testing
