/*
 * Simulates an advert provider with a few flags, a ready time and a queue of timed notices.
 * Initialize and Show put notices in the queue and make sure the active scene has a notifier,
 * whose Update calls DeliverDueNotices to pass them on. Show opens an overlay, which reports back
 * through AdvertClosed, and that starts the next loading period. The object must be owned by a
 * shared_ptr, as it hands out weak pointers to itself.
 */
#include "engine/ads/LocalAdvertService.h"

#include <algorithm>

#include "engine/ads/AdvertNotifier.h"
#include "engine/ads/AdvertOverlay.h"
#include "engine/ads/IAdvertisingListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

void LocalAdvertService::AddListener(IAdvertisingListener& listener) {
  // Adding a listener twice has no effect, so it hears each notice once.
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void LocalAdvertService::RemoveListener(IAdvertisingListener& listener) { std::erase(_listeners, &listener); }

void LocalAdvertService::Initialize(const std::string& gameId, bool testMode) {
  // Done even on a repeated call, since the screen may have changed and taken the old notifier
  // with it.
  EnsureNotifier();
  if (_initialized) {
    // Still loading: the ready notices are already on their way.
    if (!_showing && Time::Now() >= _readyAt) PostReadyNotices(Time::Now());
    return;
  }
  _initialized = true;
  _gameId = gameId.empty() ? DEFAULT_GAME_ID : gameId;
  _testMode = testMode;
  StartLoading();
}

bool LocalAdvertService::IsReady(const std::string& placementId) const {
  return _initialized && !_showing && Time::Now() >= _readyAt && Serves(placementId);
}

void LocalAdvertService::Show(const std::string& placementId) {
  // Refusals are notices too and need a notifier. With no active scene they wait in the queue
  // until a later Initialize or Show can place one.
  EnsureNotifier();
  Scene* scene = Scene::Active();
  if (!IsReady(placementId) || !scene) {
    // The identifier is captured by value because the notice runs later, when the caller's string
    // may be gone.
    PostNow([placementId](IAdvertisingListener& l) {
      l.OnAdvertError("The placement '" + placementId + "' has no advert ready.");
    });
    PostNow([placementId](IAdvertisingListener& l) { l.OnAdvertFinished(placementId, ShowResult::Failed); });
    return;
  }
  // From here IsReady is false for every placement, so a second Show is refused until AdvertClosed
  // clears the flag.
  _showing = true;
  AdvertOverlay::Open(*scene, weak_from_this(), placementId);
  PostNow([placementId](IAdvertisingListener& l) { l.OnAdvertStarted(placementId); });
}

void LocalAdvertService::AdvertClosed(const std::string& placementId, ShowResult result) {
  _showing = false;
  // Queued before loading restarts, so listeners hear of the ending ahead of the next ready
  // notices.
  PostNow([placementId, result](IAdvertisingListener& l) { l.OnAdvertFinished(placementId, result); });
  StartLoading();
}

void LocalAdvertService::DeliverDueNotices() {
  const double now = Time::Now();
  std::vector<Notice> due;
  // The stable partition keeps notices in posting order. The due ones leave the queue before any
  // listener is called, because a listener may call Show and so add to _notices; what it adds
  // waits for the next delivery.
  auto late = std::stable_partition(_notices.begin(), _notices.end(), [now](const Notice& n) { return n.due <= now; });
  std::move(_notices.begin(), late, std::back_inserter(due));
  _notices.erase(_notices.begin(), late);
  for (const Notice& notice : due) {
    // A listener may leave, or another arrive, while hearing the news.
    std::vector<IAdvertisingListener*> listeners = _listeners;
    // Walks the copy but checks the live list: a listener removed by an earlier one is skipped,
    // and one just added hears from the next notice on.
    for (IAdvertisingListener* listener : listeners)
      if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) notice.tell(*listener);
  }
}

bool LocalAdvertService::Serves(const std::string& placementId) const {
  return std::find(_options.placements.begin(), _options.placements.end(), placementId) != _options.placements.end();
}

void LocalAdvertService::StartLoading() {
  // With the default 0.75 seconds, loading begun at 10 is ready at 10.75. The notices fall due at
  // that same time, so they don't announce an advert too early.
  _readyAt = Time::Now() + _options.loadSeconds;
  PostReadyNotices(_readyAt);
}

void LocalAdvertService::Post(double due, std::function<void(IAdvertisingListener&)> tell) {
  _notices.push_back({due, std::move(tell)});
}

// Told on the next frame, as a real service would answer from its own thread.
void LocalAdvertService::PostNow(std::function<void(IAdvertisingListener&)> tell) {
  Post(Time::Now(), std::move(tell));
}

void LocalAdvertService::PostReadyNotices(double due) {
  for (const std::string& placement : _options.placements)
    Post(due, [placement](IAdvertisingListener& l) { l.OnAdvertReady(placement); });
}

// The notifier lives in the open screen and dies with it, so a new screen gets a new one.
void LocalAdvertService::EnsureNotifier() {
  Scene* scene = Scene::Active();
  AdvertNotifier* notifier = _notifier.Get();
  // A notifier is kept only if it belongs to the active scene and isn't marked as destroyed.
  if (!scene || (notifier && notifier->gameObject().OwnerScene() == scene && !notifier->gameObject().IsDestroyed()))
    return;
  _notifier = AdvertNotifier::Place(*scene, weak_from_this());
}

}  // namespace Engine
