#include "screens/StoreFacade.h"

#include <stdexcept>

#include "configuration/Settings.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

void StoreFacade::Awake() {
  _rewards.emplace(Quellory::Configuration::Settings::GetISettings());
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
  _rewards->TakeFreeChips();
}

void StoreFacade::OnBackClicked() { Engine::ScreenRegistry::RequestOpen("Lobby"); }

bool StoreFacade::CanGetFreeChips() const { return _rewards->CanGetFreeChips(); }

void StoreFacade::UpdateFreeChipsButton() {
  if (CanGetFreeChips()) {
    freeChipsButtonText->text = LocalizedStrings::Format(LocalizedStrings::GET_FREE_CHIPS(),
                                                         Engine::CurrencyFormat::Format(FREE_REWARD_AMOUNT));
    getFreeChipsButtonWithCaption->Enabled(true);
    return;
  }
  freeChipsButtonText->text =
      LocalizedStrings::Format(LocalizedStrings::FREE_CHIPS_IN(), _rewards->FreeChipsCountdown());
  getFreeChipsButtonWithCaption->Enabled(false);
}

}  // namespace Brimvale
