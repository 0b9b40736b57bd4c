/*
 * Shows the hint about paid peeks at most once, as remembered in the settings, with its texts
 * filled in just before it appears.
 */
#include "table/PeekHint.h"

#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/ui/UIText.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

void PeekHint::ShowOnce(const Engine::Money& price) {
  auto& hints = Quellory::Configuration::Settings::GetIHintSettings();
  if (hints.IsPeekHintShown()) return;
  // Marked before the hint is shown, so a further call returns early and leaves texts and price
  // alone.
  hints.SetIsPeekHintShown(true);
  hintText->text = LocalizedStrings::PEEK_HINT();
  priceText->text =
      LocalizedStrings::Format(LocalizedStrings::PEEK_HINT_PRICE(), Engine::CurrencyFormat::Format(price));
  gameObject().SetActive(true);
}

void PeekHint::Hide() { gameObject().SetActive(false); }

bool PeekHint::IsShown() const { return gameObject().ActiveSelf(); }

}  // namespace Brimvale
