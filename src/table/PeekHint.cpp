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
  hints.SetIsPeekHintShown(true);
  hintText->text = LocalizedStrings::Format(LocalizedStrings::PEEK_HINT(), Engine::CurrencyFormat::Format(price));
  // A long amount or language is drawn smaller rather than past the plate.
  hintText->style.size = TEXT_SIZE;
  while (!hintText->Fits() && hintText->style.size > SMALLEST_TEXT_SIZE) hintText->style.size -= 1;
  gameObject().SetActive(true);
}

void PeekHint::Hide() { gameObject().SetActive(false); }

bool PeekHint::IsShown() const { return gameObject().ActiveSelf(); }

}  // namespace Brimvale
