#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/money/Money.h"

namespace Brimvale {

// The hand in play as the table keeps it between one run of the game and the next: the hand's
// record, what the player paid for peeks during it and which cards those peeks turned up. Its
// text ends in a check of everything before it, so a damaged text is never taken for a hand.
struct KeptHand {
  struct HoleCard {
    int seat;
    int which;
    bool operator==(const HoleCard&) const = default;
  };

  // The hand's start and decisions (HandRecord's text). The player's wallet at its start is the
  // chips the player had before it less the peeks paid during it, which the hand knows nothing of.
  std::string record;
  // The chips the player had as the hand began.
  Engine::Money before;
  Engine::Money peeksPaid;
  std::vector<HoleCard> peekedHoleCards;
  // Places on the board, 0 to 4.
  std::vector<int> peekedBoardCards;

  static std::string Write(const KeptHand& kept);
  // Throws HandRecord::Unreadable for a text of another version, a damaged one or one that fails its check.
  static KeptHand Read(std::string_view text);
};

}  // namespace Brimvale
