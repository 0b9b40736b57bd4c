#include "screens/WalletDisplay.h"

#include <stdexcept>

#include "configuration/Settings.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/ui/UIText.h"

namespace Brimvale {

void WalletDisplay::Awake() {
  if (!walletText) throw std::invalid_argument("The wallet text cannot be null.");
  Update();
}

void WalletDisplay::Update() {
  walletText->text = Engine::CurrencyFormat::Format(Quellory::Configuration::Settings::GetISettings().CurrentWallet());
}

}  // namespace Brimvale
