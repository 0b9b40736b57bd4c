#pragma once

#include <string>

#include "cards/Card.h"

namespace Brimvale {

// A card of the tutorial table: a peek at a computer player's card shows it
// and floats the price the real table would charge, but charges nothing.
class HelpCard : public Engine::ComponentOf<HelpCard, Card> {
 public:
  std::string GenerateTouchMessage() override;
  void DisplayTouchMessage(const std::string& message) override;
};

}  // namespace Brimvale
