#include "screens/PaceSettingsPanel.h"

#include "configuration/Settings.h"
#include "engine/ui/UIButton.h"
#include "localization/LocalizedStrings.h"
#include "presentation/WrappedLabel.h"

namespace Brimvale {

using Quellory::Configuration::GameSpeed;
using Quellory::Configuration::IPaceSettings;

namespace {

IPaceSettings& Pace() { return Quellory::Configuration::Settings::GetIPaceSettings(); }

std::string SpeedName(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return LocalizedStrings::SPEED_FAST();
    case GameSpeed::Fastest: return LocalizedStrings::SPEED_FASTEST();
    case GameSpeed::Normal: break;
  }
  return LocalizedStrings::SPEED_NORMAL();
}

// Normal, Fast, Fastest, then Normal again.
GameSpeed NextSpeed(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Normal: return GameSpeed::Fast;
    case GameSpeed::Fast: return GameSpeed::Fastest;
    case GameSpeed::Fastest: break;
  }
  return GameSpeed::Normal;
}

}  // namespace

void PaceSettingsPanel::Awake() {
  LocalizeScene();
  // Showing the saved state is not a switch of the toggles.
  fastForwardAfterFoldToggle->SetIsOn(Pace().IsFastForwardAfterFoldEnabled(), false);
  autoDealToggle->SetIsOn(Pace().IsAutoDealEnabled(), false);
}

void PaceSettingsPanel::LocalizeScene() {
  gameSpeedText->text = LocalizedStrings::GAME_SPEED();
  gameSpeedValueText->text = SpeedName(Pace().CurrentGameSpeed());
  fastForwardAfterFoldText->text = LocalizedStrings::FAST_FORWARD_AFTER_FOLD();
  autoDealText->text = LocalizedStrings::AUTO_DEAL_NEXT_HAND();
}

void PaceSettingsPanel::OnNextGameSpeedClicked() {
  Pace().SetCurrentGameSpeed(NextSpeed(Pace().CurrentGameSpeed()));
  gameSpeedValueText->text = SpeedName(Pace().CurrentGameSpeed());
}

std::vector<std::string> PaceSettingsPanel::SpeedNames() {
  return {SpeedName(GameSpeed::Normal), SpeedName(GameSpeed::Fast), SpeedName(GameSpeed::Fastest)};
}

void PaceSettingsPanel::OnFastForwardAfterFoldClicked() {
  Pace().SetIsFastForwardAfterFoldEnabled(fastForwardAfterFoldToggle->IsOn());
}

void PaceSettingsPanel::OnAutoDealClicked() { Pace().SetIsAutoDealEnabled(autoDealToggle->IsOn()); }

}  // namespace Brimvale
