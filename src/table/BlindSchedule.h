#pragma once

#include "engine/money/Money.h"

namespace Brimvale {

// The half blind of a visit to the table, from the human's wallet when the table opens.
class BlindSchedule {
 public:
  static Engine::Money CalculateHalfBlind(const Engine::Money& wallet);
};

}  // namespace Brimvale
