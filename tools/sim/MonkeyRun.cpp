#include "MonkeyRun.h"

#include <iostream>
#include <memory>

#include "CrashNote.h"
#include "Monkey.h"
#include "configuration/AdvertisingConfiguration.h"
#include "configuration/Settings.h"
#include "engine/ads/Advertisement.h"
#include "engine/ads/LocalAdvertService.h"
#include "engine/core/Application.h"
#include "layouts/LobbyScreen.h"
#include "screens/HouseAdvert.h"

namespace Brimvale {

namespace {

void PrintSummary(const Monkey& monkey) {
  const auto& run = monkey.Result();
  const auto& gestures = monkey.Gestures();
  const auto& audit = monkey.Audit();
  const auto& adverts = monkey.Adverts();
  std::cout << "frames: " << run.frames << "\nscreens opened:";
  const char* separator = " ";
  for (const auto& [screen, times] : run.screensOpened) {
    std::cout << separator << screen << " " << times;
    separator = ", ";
  }
  std::cout << "\ngestures: " << gestures.taps << " clicks, " << gestures.touches << " touches, " << gestures.drags
            << " drags\ngestures in first frames: " << gestures.inFirstFrames << "\n"
            << "wall clock settings: " << run.clockSettings << "\n"
            << "screen turns: " << run.screenTurns << "\n"
            << "table visits: " << audit.tableVisits << "\n"
            << "bets placed: " << audit.betsPlaced << "\n"
            << "pots won: " << audit.potsWon << "\n"
            << "peeks paid: " << audit.peeksPaid << "\n"
            << "free chips taken: " << audit.freeChipsTaken << "\n"
            << "adverts shown: " << adverts.shown << "\n"
            << "adverts watched to the end: " << adverts.watched << "\n"
            << "adverts skipped: " << adverts.skipped << "\n"
            << "adverts left half way: " << adverts.left << "\n"
            << "adverts paid: " << audit.advertsPaid << "\n"
            << "wallet: " << Quellory::Configuration::Settings::GetSettings().CurrentWallet().ToString() << "\n";
}

}  // namespace

int RunMonkey(Engine::Application& app, long long frames, std::uint64_t seed) {
  CrashNote::Install();
  // The house adverts play only for a game identifier; any will do.
  if (Quellory::Configuration::AdvertisingConfiguration::GameId().empty())
    Quellory::Configuration::AdvertisingConfiguration::SetGameId("holdem-sim");
  // The game's own house advert, with its placement, pictures and captions.
  auto adverts = std::make_shared<Engine::LocalAdvertService>(HouseAdvert::Options());
  Engine::Advertisement::Use(adverts);
  app.OpenScreen(LobbyScreen::NAME);
  Monkey monkey(app, *adverts, seed);
  const std::optional<std::string> broken = monkey.Play(frames);
  if (broken) {
    std::cout << "BROKEN (seed " << seed << ") in " << *broken << "\n";
    return 1;
  }
  PrintSummary(monkey);
  return 0;
}

}  // namespace Brimvale
