#include "AdvertViewer.h"

#include <fmt/core.h>

#include "engine/ads/AdvertOverlay.h"
#include "engine/ads/LocalAdvertService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIImage.h"
#include "layouts/LobbyScreen.h"
#include "layouts/StoreScreen.h"

namespace Brimvale {

namespace {
constexpr const char* SKIP_BUTTON = "AdvertSkipButton";
// Half the showings are watched, the rest skipped or left in equal parts; the leaving comes
// between a third and two thirds of the way through.
constexpr int PLANS_IN = 4;
constexpr float EARLIEST_LEAVING = 0.33f, LATEST_LEAVING = 0.67f;
}  // namespace

AdvertViewer::AdvertViewer(Engine::LocalAdvertService& adverts, Engine::SeededRandom& choices)
    : _adverts(adverts), _choices(choices) {
  _adverts.AddListener(*this);
}

AdvertViewer::~AdvertViewer() { _adverts.RemoveListener(*this); }

std::optional<std::string> AdvertViewer::Next(const Engine::Scene& open) {
  const bool showing = _adverts.IsShowing();
  if (showing && !_showing) Choose();
  _showing = showing;
  if (!showing) return std::nullopt;
  return Act(open);
}

void AdvertViewer::Choose() {
  ++_counts.shown;
  const int plan = _choices.Range(0, PLANS_IN);
  _plan = plan < 2 ? Plan::Watch : plan == 2 ? Plan::Skip : Plan::Leave;
  const double length = _adverts.options().advertSeconds;
  const float along = _plan == Plan::Skip ? _choices.Range(0.f, 1.f) : _choices.Range(EARLIEST_LEAVING, LATEST_LEAVING);
  _actAt = Engine::Time::Now() + along * length;
  _acted = false;
}

std::string AdvertViewer::Act(const Engine::Scene& open) {
  if (_plan == Plan::Watch || _acted || Engine::Time::Now() < _actAt) return {};
  if (_plan == Plan::Leave) {
    // Wherever the advert plays, the player turns to another screen.
    const char* elsewhere = open.Name() == LobbyScreen::NAME ? StoreScreen::NAME : LobbyScreen::NAME;
    Engine::ScreenRegistry::RequestOpen(elsewhere);
    _acted = true;
    return fmt::format("leaving the advert half way for {}", elsewhere);
  }
  const Engine::GameObject* overlay = open.FindObject(Engine::AdvertOverlay::OBJECT_NAME);
  const Engine::GameObject* skip = overlay ? overlay->FindChild(SKIP_BUTTON) : nullptr;
  const auto* image = skip ? skip->GetComponent<Engine::UIImage>() : nullptr;
  if (!image) return {};
  const Engine::Rect target = image->ScreenRect();
  Engine::Input::InjectTap({target.x + target.width / 2, target.y + target.height / 2});
  _acted = true;
  return "a click on the advert's skip button";
}

void AdvertViewer::OnAdvertFinished(const std::string&, Engine::ShowResult result) {
  switch (result) {
    case Engine::ShowResult::Finished: ++_counts.watched; break;
    case Engine::ShowResult::Skipped: ++_counts.skipped; break;
    case Engine::ShowResult::Failed:
      if (_plan == Plan::Leave && _acted) ++_counts.left;
      break;
  }
}

}  // namespace Brimvale
