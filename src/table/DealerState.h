#pragma once

#include <cstdint>
#include <string_view>

namespace Brimvale {

enum class DealerState : std::int32_t {
  Initialization = 0,
  TableCleanUp = 1,
  PreFlopBetting = 2,
  PreTurnBetting = 3,
  PreRiverBetting = 4,
  PreShowdownBetting = 5,
  Ready = 6,    // never entered by the dealer
  Playing = 7,  // never entered by the dealer
};

std::string_view ToString(DealerState state);

}  // namespace Brimvale
