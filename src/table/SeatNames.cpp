#include "table/SeatNames.h"

#include "localization/LocalizedStrings.h"
#include "table/HoldemPokerDealer.h"

namespace Brimvale {

std::string SeatNames::Of(int seat) {
  switch (seat) {
    case HoldemPokerDealer::SEAT_0: return LocalizedStrings::PLAYER_TOP_LEFT();
    case HoldemPokerDealer::SEAT_1: return LocalizedStrings::PLAYER_LEFT();
    case HoldemPokerDealer::MAIN_SEAT_2: return LocalizedStrings::YOU();
    case HoldemPokerDealer::SEAT_3: return LocalizedStrings::PLAYER_RIGHT();
    default: return LocalizedStrings::PLAYER_TOP_RIGHT();
  }
}

}  // namespace Brimvale
