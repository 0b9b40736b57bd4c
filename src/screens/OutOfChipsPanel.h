#pragma once

#include <optional>
#include <string>

#include "engine/ads/IAdvertisingListener.h"
#include "engine/core/Component.h"
#include "engine/money/Money.h"
#include "presentation/ButtonWithCaption.h"
#include "screens/ChipRewards.h"
#include "screens/RewardedAdvert.h"

namespace Engine {
class GameObject;
class UIButton;
class UIText;
}  // namespace Engine

namespace Brimvale {

class HoldemPokerDealer;

// Offered to a player who cannot pay a hand: why, the free chips and the advert with
// their timers, and the way back. At the table it shows itself whenever the human is short
// of the blind outside a hand of their own; in the lobby, Play shows it instead of the table.
class OutOfChipsPanel : public Engine::ComponentOf<OutOfChipsPanel>, public Engine::IAdvertisingListener {
 public:
  // Provided by the layout: the panel shown and hidden (not this component's object), its texts and buttons.
  Engine::GameObject* panel = nullptr;
  Engine::UIText *titleText = nullptr, *noteText = nullptr, *backText = nullptr;
  Engine::UIButton *freeChipsButton = nullptr, *advertButton = nullptr;
  Engine::UIText *freeChipsText = nullptr, *freeChipsStateText = nullptr;
  Engine::UIText *advertText = nullptr, *advertStateText = nullptr;
  // At the table, the dealer whose human it watches; none in the lobby.
  HoldemPokerDealer* dealer = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The lobby hands over its own advert offer, so that one advert is never paid twice.
  void ShareAdvert(RewardedAdvert& advert) { _advert = &advert; }
  void Show(const Engine::Money& blind);
  void Hide();
  bool IsShown() const;

  void OnFreeChipsClicked();
  void OnWatchClicked();
  void OnBackClicked();

  void OnAdvertReady(const std::string& placementId) override;
  void OnAdvertError(const std::string&) override {}
  void OnAdvertStarted(const std::string&) override {}
  void OnAdvertFinished(const std::string& placementId, Engine::ShowResult result) override;

 private:
  void CheckLayout() const;
  void FollowTheHuman();
  void UpdateButtons();

  std::optional<ChipRewards> _rewards;
  std::optional<RewardedAdvert> _ownAdvert;
  RewardedAdvert* _advert = nullptr;
  bool _listening = false;
  std::optional<ButtonWithCaption> _freeChipsButton, _advertButton;
};

}  // namespace Brimvale
