/*
 * Checks that ScopedServices undoes global changes made through its own methods and directly on
 * the engine. The test records outside values first, changes the services in an inner block, and
 * compares them once the block's end has run the scope's destructor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/ads/LocalAdvertService.h"
#include "support/ScopedServices.h"
#include "support/ScriptedRandom.h"

namespace Brimvale::Testing {
namespace {

using Quellory::Localization::Language;
using Quellory::Localization::Localization;

constexpr std::int64_t STILL_CLOCK = 42;
std::int64_t StillTicks() { return -5; }

// Whatever a test changes, through the scope or behind its back, is undone when the scope ends.
TEST(ScopedServicesTest, EveryServiceIsBackAsAFreshProgramHasItWhenTheScopeEnds) {
  // Both are read before the scope exists, as the later checks need the untouched values.
  const std::string deviceLocale = Engine::CurrencyFormat::CurrentLocale();
  const std::filesystem::path root = Engine::Resources::Root();
  auto advertService = std::make_shared<Engine::LocalAdvertService>();
  {
    ScopedServices services;
    EXPECT_FALSE(Engine::Preferences::Current().HasKey("Kept")) << "a test starts with a fresh store";
    Engine::Preferences::Current().SetInt("Kept", 1);
    services.UseCurrencyLocale("es_ES.UTF-8")
        .UseLanguage(Language::Spanish)
        .UseAdverts("brimvale-test")
        .UseWallClock([] { return STILL_CLOCK; })
        .UseTickCount(&StillTicks)
        .UseResourceRoot(std::filesystem::temp_directory_path());
    Engine::Advertisement::Use(advertService);
    ScriptedRandom::Install();
    // Without these, the checks after the block could pass merely because the replacements never
    // took effect.
    ASSERT_EQ(Engine::WallClock::NowTicks(), STILL_CLOCK);
    ASSERT_EQ(Localization::GetLocalization().GetCurrentLanguage(), Language::Spanish);
  }
  EXPECT_FALSE(Engine::Preferences::Current().HasKey("Kept"));
  EXPECT_EQ(Engine::CurrencyFormat::CurrentLocale(), deviceLocale);
  EXPECT_EQ(Localization::GetLocalization().GetCurrentLanguage(), Language::English);
  EXPECT_EQ(Quellory::Configuration::AdvertisingConfiguration::GameId(), "");
  // The destructor's Use(nullptr) must drop the engine's shared copy, leaving this local pointer
  // as the sole owner.
  EXPECT_EQ(advertService.use_count(), 1) << "the test's advert service is still installed";
  EXPECT_NE(Engine::WallClock::NowTicks(), STILL_CLOCK);
  EXPECT_NE(Engine::TickCount::Milliseconds(), StillTicks());
  // A ScriptedRandom with nothing queued throws on Range, so a plain draw shows it has been
  // replaced.
  EXPECT_NO_THROW(Engine::Random::Range(0, 10)) << "the scripted generator, with no draws left, is still installed";
  EXPECT_EQ(Engine::Resources::Root(), root);
}

}  // namespace
}  // namespace Brimvale::Testing
