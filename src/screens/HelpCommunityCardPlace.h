#pragma once

#include "table/CommunityCardPlace.h"

namespace Brimvale {

// A community card place of the tutorial table: touching it shows that card
// of the board at once and floats the price of such a peek, for free.
class HelpCommunityCardPlace : public Engine::ComponentOf<HelpCommunityCardPlace, CommunityCardPlace> {
 public:
  void CheatOnCommunityCard() override;
};

}  // namespace Brimvale
