#pragma once

#include <optional>
#include <string>

#include "engine/ads/IAdvertisingListener.h"

namespace Engine {
class LocalAdvertService;
class Scene;
class SeededRandom;
}  // namespace Engine

namespace Brimvale {

// The monkey in front of a house advert: for each showing it decides once whether to watch it
// to the end, tap its skip button at some moment, or leave half way (the screen closes under the
// advert, as when the player goes elsewhere). While an advert plays its hands are the viewer's.
// It hears from the advertising service how each showing ended.
class AdvertViewer final : public Engine::IAdvertisingListener {
 public:
  struct Counts {
    long long shown = 0, watched = 0, skipped = 0, left = 0;
  };

  // Listens to the service until it is destroyed.
  AdvertViewer(Engine::LocalAdvertService& adverts, Engine::SeededRandom& choices);
  ~AdvertViewer() override;
  AdvertViewer(const AdvertViewer&) = delete;
  AdvertViewer& operator=(const AdvertViewer&) = delete;

  // Before a frame: while an advert plays, what the monkey does about it (empty for nothing);
  // no value when none plays and the monkey's hands are free.
  std::optional<std::string> Next(const Engine::Scene& open);
  const Counts& Result() const { return _counts; }

  void OnAdvertReady(const std::string&) override {}
  void OnAdvertError(const std::string&) override {}
  void OnAdvertStarted(const std::string&) override {}
  void OnAdvertFinished(const std::string& placementId, Engine::ShowResult result) override;

 private:
  enum class Plan { Watch, Skip, Leave };
  void Choose();
  std::string Act(const Engine::Scene& open);

  Engine::LocalAdvertService& _adverts;
  Engine::SeededRandom& _choices;
  bool _showing = false;
  Plan _plan = Plan::Watch;
  double _actAt = 0;  // game time of the skip or the leaving
  bool _acted = false;
  Counts _counts;
};

}  // namespace Brimvale
