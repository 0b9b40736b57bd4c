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
class UIButton;
class UIText;
}  // namespace Engine

namespace Quellory::Configuration {
class ISettings;
}

namespace Brimvale {

// The lobby's controller: the wallet, the way to every other screen, and chips
// for a rewarded advert watched to the end, once an hour.
class LobbyManager : public Engine::ComponentOf<LobbyManager>, public Engine::IAdvertisingListener {
 public:
  static constexpr double SECONDS_TO_WATCH_ADD = ChipRewards::SECONDS_TO_WATCH_ADVERT;
  static inline const Engine::Money REWARD_AMOUNT = ChipRewards::ADVERT_REWARD_AMOUNT;
  static constexpr bool TEST_MODE = false;
  // The advertising service's game identifier, as the program was configured at start-up.
  static const std::string& GAME_ID();

  // Provided by the screen's layout.
  Engine::UIText* playText = nullptr;
  Engine::UIText* settingsText = nullptr;
  Engine::UIText* helpText = nullptr;
  Engine::UIText* storeText = nullptr;
  Engine::UIText* statisticsText = nullptr;
  Engine::UIText* walletText = nullptr;
  Engine::UIText* getChipsText = nullptr;
  Engine::UIButton* getChipsButton = nullptr;
  Engine::UIText* getChipsButtonText = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnPlayHoldEmGame();
  void OnSettingsClicked();
  void OnHelpClicked();
  void OnStoreClicked();
  void OnWatchClicked();

  bool CanWatchAdd() const;
  // The lobby's one advert offer, which its out-of-chips panel shares.
  RewardedAdvert& Advert() { return *_advert; }

  void OnAdvertReady(const std::string& placementId) override;
  void OnAdvertError(const std::string& message) override;
  void OnAdvertStarted(const std::string& placementId) override;
  void OnAdvertFinished(const std::string& placementId, Engine::ShowResult result) override;

 private:
  void CheckLayout() const;
  void LocalizeScene();
  void ShowWallet();
  void UpdateGetChipsButton();

  Quellory::Configuration::ISettings* iSettings = nullptr;
  std::optional<ChipRewards> _rewards;
  std::optional<RewardedAdvert> _advert;
  bool _listening = false;
  std::optional<ButtonWithCaption> getChipsButtonWithCaption;
};

}  // namespace Brimvale
