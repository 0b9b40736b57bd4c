#include "screens/LobbyManager.h"

#include <stdexcept>

#include "configuration/AdvertisingConfiguration.h"
#include "configuration/Settings.h"
#include "engine/ads/Advertisement.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

const std::string& LobbyManager::GAME_ID() { return Quellory::Configuration::AdvertisingConfiguration::GameId(); }

void LobbyManager::Awake() {
  iSettings = &Quellory::Configuration::Settings::GetISettings();
  CheckLayout();
  LocalizeScene();
  ShowWallet();
  _rewards.emplace(*iSettings);
  _advert.emplace(*_rewards);
  if (!getChipsButton || !getChipsButtonText)
    throw std::logic_error("The lobby's layout has no chips button with a label inside it.");
  getChipsButtonWithCaption.emplace(*getChipsButton, *getChipsText);
}

void LobbyManager::CheckLayout() const {
  auto require = [](const void* element, const char* message) {
    if (!element) throw std::invalid_argument(message);
  };
  require(playText, "The play text cannot be null.");
  require(settingsText, "The settings text cannot be null.");
  require(helpText, "The help text cannot be null.");
  require(storeText, "The store text cannot be null.");
  require(statisticsText, "The statistics text cannot be null.");
  require(walletText, "The wallet text cannot be null.");
  require(getChipsText, "The get chips text cannot be null.");
}

void LobbyManager::LocalizeScene() {
  playText->text = LocalizedStrings::PLAY();
  getChipsText->text = LocalizedStrings::GET_CHIPS();
  settingsText->text = LocalizedStrings::SETTINGS();
  helpText->text = LocalizedStrings::HELP();
  storeText->text = LocalizedStrings::STORE();
  statisticsText->text = LocalizedStrings::STATISTICS();
}

void LobbyManager::Start() {
  Engine::Advertisement::AddListener(*this);
  _listening = true;
  Engine::Advertisement::Initialize(GAME_ID(), TEST_MODE);
  UpdateGetChipsButton();
}

void LobbyManager::Update() {
  ShowWallet();
  UpdateGetChipsButton();
}

void LobbyManager::OnDestroy() {
  if (_listening) Engine::Advertisement::RemoveListener(*this);
  _listening = false;
}

// Whatever the wallet: a player short of the blind is offered chips at the table.
void LobbyManager::OnPlayHoldEmGame() { Engine::ScreenRegistry::RequestOpen("HoldemPoker"); }
void LobbyManager::OnSettingsClicked() { Engine::ScreenRegistry::RequestOpen("Settings"); }
void LobbyManager::OnHelpClicked() { Engine::ScreenRegistry::RequestOpen("Help"); }
void LobbyManager::OnStoreClicked() { Engine::ScreenRegistry::RequestOpen("Store"); }

// A tap that reaches the button while the hour runs or an advert is awaited asks for nothing.
void LobbyManager::OnWatchClicked() { _advert->Request(); }

bool LobbyManager::CanWatchAdd() const { return _advert->CanWatch(); }

void LobbyManager::OnAdvertReady(const std::string& readyPlacementId) { _advert->OnReady(readyPlacementId); }

// Only an advert watched to the end pays; errors and starts change nothing.
void LobbyManager::OnAdvertError(const std::string&) {}
void LobbyManager::OnAdvertStarted(const std::string&) {}

void LobbyManager::OnAdvertFinished(const std::string&, Engine::ShowResult result) {
  if (_advert->OnFinished(result)) ShowWallet();
}

void LobbyManager::ShowWallet() { walletText->text = Engine::CurrencyFormat::Format(iSettings->CurrentWallet()); }

void LobbyManager::UpdateGetChipsButton() {
  if (CanWatchAdd()) {
    getChipsButtonText->text = LocalizedStrings::WATCH_AD();
    getChipsButtonWithCaption->Enabled(true);
  } else if (_advert->IsAwaited()) {
    getChipsButtonText->text = LocalizedStrings::GETTING_AD();
    getChipsButtonWithCaption->Enabled(false);
  } else {
    getChipsButtonText->text = LocalizedStrings::Format(LocalizedStrings::WATCH_AD_IN(), _advert->Countdown());
    getChipsButtonWithCaption->Enabled(false);
  }
}

}  // namespace Brimvale
