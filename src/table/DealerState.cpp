#include "table/DealerState.h"

#include <string>

#include "errors/NotImplementedError.h"

namespace Brimvale {

std::string_view ToString(DealerState state) {
  switch (state) {
    case DealerState::Initialization: return "Initialization";
    case DealerState::TableCleanUp: return "TableCleanUp";
    case DealerState::PreFlopBetting: return "PreFlopBetting";
    case DealerState::PreTurnBetting: return "PreTurnBetting";
    case DealerState::PreRiverBetting: return "PreRiverBetting";
    case DealerState::PreShowdownBetting: return "PreShowdownBetting";
    case DealerState::Ready: return "Ready";
    case DealerState::Playing: return "Playing";
  }
  throw NotImplementedError("DealerState", std::to_string(static_cast<int>(state)));
}

}  // namespace Brimvale
