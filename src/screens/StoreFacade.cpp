#include "screens/StoreFacade.h"

#include <fmt/core.h>

#include <stdexcept>

#include "configuration/Settings.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/core/WallClock.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

void StoreFacade::Awake() {
  iSettings = &Quellory::Configuration::Settings::GetISettings();
  _lastTimeGotFreeChips = iSettings->LastTimeGotFreeChips();
  CheckLayout();
  if (!getFreeChipsButton || !freeChipsButtonText)
    throw std::logic_error("The free chips screen's layout has no free-chips button with a label inside it.");
  getFreeChipsButtonWithCaption.emplace(*getFreeChipsButton, *freeChipsText);
  LocalizeScene();
}

void StoreFacade::CheckLayout() const {
  if (!backText) throw std::invalid_argument("The text for the back button cannot be null.");
  if (!freeChipsText) throw std::invalid_argument("The text for the free chips button cannot be null.");
}

void StoreFacade::LocalizeScene() {
  backText->text = LocalizedStrings::BACK();
  freeChipsText->text = LocalizedStrings::FREE_CHIPS();
}

// The button shows its state before the screen's first tap can reach it.
void StoreFacade::Start() { UpdateFreeChipsButton(); }

void StoreFacade::Update() { UpdateFreeChipsButton(); }

void StoreFacade::OnFreeChipsClicked() {
  // A tap that reaches the button while the four hours run takes nothing.
  if (!CanGetFreeChips()) return;
  _lastTimeGotFreeChips = Engine::WallClock::NowTicks();
  iSettings->SetLastTimeGotFreeChips(_lastTimeGotFreeChips);
  iSettings->SetCurrentWallet(iSettings->CurrentWallet() + FREE_REWARD_AMOUNT);
}

void StoreFacade::OnBackClicked() { Engine::ScreenRegistry::RequestOpen("Lobby"); }

bool StoreFacade::CanGetFreeChips() const { return SecondsSinceFreeChips() > SECONDS_TO_GET_FREE_CHIPS; }

double StoreFacade::SecondsSinceFreeChips() const {
  return Engine::WallClock::SecondsBetween(_lastTimeGotFreeChips, Engine::WallClock::NowTicks());
}

void StoreFacade::UpdateFreeChipsButton() {
  if (CanGetFreeChips()) {
    freeChipsButtonText->text =
        LocalizedStrings::Format(LocalizedStrings::GET_FREE_CHIPS(), Engine::CurrencyFormat::Format(FREE_REWARD_AMOUNT));
    getFreeChipsButtonWithCaption->Enabled(true);
    return;
  }
  const double remaining = SECONDS_TO_GET_FREE_CHIPS - SecondsSinceFreeChips();
  const auto hours = static_cast<long long>(remaining / 60) / 60;
  const auto minutes = static_cast<long long>(remaining - static_cast<double>(hours * 3600)) / 60;
  const auto seconds = static_cast<long long>(remaining) - hours * 3600 - minutes * 60;
  const std::string time = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  freeChipsButtonText->text = LocalizedStrings::Format(LocalizedStrings::FREE_CHIPS_IN(), time);
  getFreeChipsButtonWithCaption->Enabled(false);
}

}  // namespace Brimvale
