#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "AdvertViewer.h"
#include "RandomGestures.h"
#include "RestlessWallClock.h"
#include "WalletAudit.h"
#include "engine/core/Random.h"

namespace Engine {
class Application;
class LocalAdvertService;
}  // namespace Engine

namespace Brimvale {

// Plays the whole game as a monkey would: random clicks, touches and drags on
// whatever screen is open, its first frame included, going wherever the taps
// lead; frames of random length; a wall clock the player keeps setting
// forward and back; a phone turned, or a window resized, now and then; and the house adverts
// it reaches watched, skipped or left half way. After every frame the wallet audit judges
// the chips. The same seed plays the same run.
class Monkey {
 public:
  struct Summary {
    long long frames = 0, clockSettings = 0, screenTurns = 0;
    std::map<std::string, long long> screensOpened;
  };

  // Takes over the wall clock and the screen's shape until it is destroyed.
  Monkey(Engine::Application& app, Engine::LocalAdvertService& adverts, std::uint64_t seed);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Plays the frames on the open screen; returns the first fault, named with its frame.
  std::optional<std::string> Play(long long frames);

  const Summary& Result() const { return _summary; }
  const RandomGestures::Counts& Gestures() const { return _gestures.Result(); }
  const AdvertViewer::Counts& Adverts() const { return _viewer.Result(); }
  const WalletAudit::Tally& Audit() const { return _audit.Result(); }

 private:
  float NextStep();
  bool MaybeTurnTheScreen();

  Engine::Application& _app;
  Engine::SeededRandom _choices;
  RestlessWallClock _clock;
  RandomGestures _gestures;
  AdvertViewer _viewer;
  WalletAudit _audit;
  Summary _summary;
};

}  // namespace Brimvale
