#include "screens/LobbyManager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "configuration/AdvertisingConfiguration.h"
#include "configuration/Settings.h"
#include "engine/ads/Advertisement.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/core/WallClock.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

namespace {
// The advert that pays the free chips.
constexpr const char* PLACEMENT = Quellory::Configuration::AdvertisingConfiguration::REWARDED_PLACEMENT;
}  // namespace

const std::string& LobbyManager::GAME_ID() { return Quellory::Configuration::AdvertisingConfiguration::GameId(); }

void LobbyManager::Awake() {
  iSettings = &Quellory::Configuration::Settings::GetISettings();
  CheckLayout();
  LocalizeScene();
  ShowWallet();
  _lastTimeWatchedAdd = iSettings->LastTimeWatchedAd();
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

void LobbyManager::Update() { UpdateGetChipsButton(); }

void LobbyManager::OnDestroy() {
  if (_listening) Engine::Advertisement::RemoveListener(*this);
  _listening = false;
}

void LobbyManager::OnPlayHoldEmGame() { Engine::ScreenRegistry::RequestOpen("HoldemPoker"); }
void LobbyManager::OnSettingsClicked() { Engine::ScreenRegistry::RequestOpen("Settings"); }
void LobbyManager::OnHelpClicked() { Engine::ScreenRegistry::RequestOpen("Help"); }
void LobbyManager::OnStoreClicked() { Engine::ScreenRegistry::RequestOpen("Store"); }

void LobbyManager::OnWatchClicked() {
  // A tap that reaches the button while the hour runs or an advert is awaited asks for nothing.
  if (!CanWatchAdd()) return;
  _displayingAdd = true;
  if (Engine::Advertisement::IsReady(PLACEMENT)) Engine::Advertisement::Show(PLACEMENT);
}

bool LobbyManager::CanWatchAdd() const { return SecondsSinceLastAdd() > SECONDS_TO_WATCH_ADD && !_displayingAdd; }

// A button left waiting (a tap before the advert loaded, an advert skipped or failed)
// offers the advert again once one is ready; the service is not ready while it shows one.
void LobbyManager::OnAdvertReady(const std::string& readyPlacementId) {
  if (_displayingAdd && readyPlacementId == PLACEMENT && Engine::Advertisement::IsReady(PLACEMENT))
    _displayingAdd = false;
}

// Only an advert watched to the end pays; errors and starts change nothing.
void LobbyManager::OnAdvertError(const std::string&) {}
void LobbyManager::OnAdvertStarted(const std::string&) {}

void LobbyManager::OnAdvertFinished(const std::string&, Engine::ShowResult result) {
  if (result != Engine::ShowResult::Finished) return;
  _lastTimeWatchedAdd = Engine::WallClock::NowTicks();
  iSettings->SetLastTimeWatchedAd(_lastTimeWatchedAdd);
  iSettings->SetCurrentWallet(iSettings->CurrentWallet() + REWARD_AMOUNT);
  _displayingAdd = false;
  ShowWallet();
}

void LobbyManager::ShowWallet() { walletText->text = Engine::CurrencyFormat::Format(iSettings->CurrentWallet()); }

double LobbyManager::SecondsSinceLastAdd() const {
  return Engine::WallClock::SecondsBetween(_lastTimeWatchedAdd, Engine::WallClock::NowTicks());
}

void LobbyManager::UpdateGetChipsButton() {
  if (CanWatchAdd()) {
    getChipsButtonText->text = LocalizedStrings::WATCH_AD();
    getChipsButtonWithCaption->Enabled(true);
  } else if (_displayingAdd) {
    getChipsButtonText->text = LocalizedStrings::GETTING_AD();
    getChipsButtonWithCaption->Enabled(false);
  } else {
    const auto remaining = static_cast<long long>(SECONDS_TO_WATCH_ADD - SecondsSinceLastAdd());
    const std::string time = fmt::format("{:02}:{:02}", remaining / 60, remaining % 60);
    getChipsButtonText->text = LocalizedStrings::Format(LocalizedStrings::WATCH_AD_IN(), time);
    getChipsButtonWithCaption->Enabled(false);
  }
}

}  // namespace Brimvale
