#include "pots/Winner.h"

#include "engine/money/CurrencyFormat.h"

namespace Brimvale {

std::string Winner::AmountText() const { return Engine::CurrencyFormat::Format(_amount); }

}  // namespace Brimvale
