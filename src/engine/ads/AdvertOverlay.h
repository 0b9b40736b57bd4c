#pragma once

#include <memory>
#include <string>

#include "engine/ads/ShowResult.h"
#include "engine/core/Component.h"

namespace Engine {

class LocalAdvertService;
class Scene;
class UIImage;
class UIText;

// The house advert on top of the open screen: the full-screen picture, the time
// left, a progress bar and a skip button. It tells the service how it ended and
// then goes away; leaving the screen while it plays counts as a failed showing.
class AdvertOverlay : public ComponentOf<AdvertOverlay> {
 public:
  static constexpr const char* OBJECT_NAME = "RewardedAdvert";
  static constexpr const char* SKIP_SYMBOL = "\u2715";  // a cross: the same in every language

  static AdvertOverlay& Open(Scene& scene, std::weak_ptr<LocalAdvertService> service, std::string placementId);

  void Update() override;
  void OnDestroy() override;
  void OnSkipClicked() { Close(ShowResult::Skipped); }

  // Whole seconds left, as the countdown shows them.
  int SecondsLeft() const;

 private:
  void Build(const LocalAdvertService& service);
  void Rebuild();
  void ShowProgress(double playedSeconds);
  void Close(ShowResult result);

  std::weak_ptr<LocalAdvertService> _service;
  std::string _placementId;
  double _openedAt = 0;
  double _length = 0;
  bool _closed = false;
  int _builtForScreen = 0;
  // Children of this overlay, alive exactly as long as it.
  UIText* _countdownText = nullptr;
  UIImage* _progressFill = nullptr;
};

}  // namespace Engine
