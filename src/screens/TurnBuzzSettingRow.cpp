#include "screens/TurnBuzzSettingRow.h"

#include "configuration/Settings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "localization/LocalizedStrings.h"
#include "presentation/WrappedLabel.h"
#include "table/TurnBuzz.h"

namespace Brimvale {

namespace {
Quellory::Configuration::IVibrationSettings& Vibration() {
  return Quellory::Configuration::Settings::GetIVibrationSettings();
}
}  // namespace

void TurnBuzzSettingRow::Awake() {
  LocalizeScene();
  // Showing the saved state is not a switch of the toggle: no buzz.
  toggle->SetIsOn(Vibration().IsTurnVibrationEnabled(), false);
}

void TurnBuzzSettingRow::LocalizeScene() { label->text = LocalizedStrings::VIBRATE_ON_TURN(); }

void TurnBuzzSettingRow::OnTurnBuzzClicked() {
  Vibration().SetIsTurnVibrationEnabled(toggle->IsOn());
  TurnBuzz::Give();  // read back from the settings: felt only once it is really on
}

}  // namespace Brimvale
