#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdvertCaption.h"
#include "engine/ads/IAdvertisingService.h"
#include "engine/ads/ShowResult.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class AdvertNotifier;

// The rewarded-video service with no network behind it: it plays the game's own
// full-screen house advert, drawn over the open screen, with a countdown and a
// skip button. Everything runs on the main loop in game time: adverts load for
// a moment after initialising and after each showing, and the listeners hear the
// news from a notifier object that the service places in the open screen.
class LocalAdvertService final : public IAdvertisingService, public std::enable_shared_from_this<LocalAdvertService> {
 public:
  // The house adverts belong to no network account: without an identifier of its own
  // the service plays them under this one.
  static constexpr const char* DEFAULT_GAME_ID = "brimvale-house-adverts";

  // How the overlay is coloured; the game chooses.
  struct Colors {
    Color background;  // behind the picture, or instead of it
    Color pillTint;    // the countdown, the skip button and the test badge
    Color progressTrack;
    Color progressFill;
    Color text;
  };

  // The placements served and the pictures come from the game; the times are the service's own.
  struct Options {
    std::vector<std::string> placements;
    std::string advertImage;
    std::string advertImageUpright;  // shown on an upright screen; none: the one picture stretches
    std::string buttonImage;
    Colors colors;
    double loadSeconds = 0.75;  // until an advert is ready, after initialising or after the last showing
    double advertSeconds = 5;   // how long the advert plays before it counts as watched
    // The texts over the picture, asked for at each showing so that they are in the language of the moment.
    std::function<std::vector<AdvertCaption>()> captions;
  };

  LocalAdvertService() : LocalAdvertService(Options{}) {}
  explicit LocalAdvertService(Options options) : _options(std::move(options)) {}

  void AddListener(IAdvertisingListener& listener) override;
  void RemoveListener(IAdvertisingListener& listener) override;
  // An empty game identifier means DEFAULT_GAME_ID. Initialising again keeps the
  // first identifier and announces the adverts already loaded.
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placementId) const override;
  // A placement that is not ready reports an error and a failed showing.
  void Show(const std::string& placementId) override;

  const Options& options() const { return _options; }
  bool IsShowing() const { return _showing; }
  bool TestMode() const { return _testMode; }
  const std::string& GameId() const { return _gameId; }

  // For the notifier, every frame: tells the listeners whatever has come due.
  void DeliverDueNotices();
  // For the overlay, when the advert ends, however it ends.
  void AdvertClosed(const std::string& placementId, ShowResult result);

 private:
  struct Notice {
    double due;
    std::function<void(IAdvertisingListener&)> tell;
  };

  bool Serves(const std::string& placementId) const;
  void StartLoading();
  void Post(double due, std::function<void(IAdvertisingListener&)> tell);
  void PostNow(std::function<void(IAdvertisingListener&)> tell);
  void PostReadyNotices(double due);
  void EnsureNotifier();

  Options _options;
  std::vector<IAdvertisingListener*> _listeners;
  std::vector<Notice> _notices;
  Ref<AdvertNotifier> _notifier;
  std::string _gameId;
  bool _initialized = false;
  bool _testMode = false;
  bool _showing = false;
  double _readyAt = std::numeric_limits<double>::infinity();
};

}  // namespace Engine
