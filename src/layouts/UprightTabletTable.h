#pragma once

#include "engine/ui/Arrangement.h"

namespace Brimvale {

// Where the table's pieces stand on a tablet held upright. Its screen is wider than a phone's and
// not as tall (800 to 960 points across, 1280 down, where a phone is 720 by 1600), so the seats
// keep to the screen's sides rather than to its middle, and the side seats stand under the top
// seats' cards instead of among them: every seat, its cards and its bet keep clear of the others'.
// The pieces not named here stand as they do on a phone.
class UprightTabletTable {
 public:
  // The seat's centre, in seat index order; seat 2, the player's, stays above the betting buttons.
  static Engine::Anchored Seat(int seatIndex);
  // Where the seat's bet of the round lies, toward the middle of the table.
  static Engine::Anchored Bet(int seatIndex);
  // The chips in play, between the top seats, and the deck under them.
  static Engine::Anchored InPlay();
  static Engine::Anchored Deck();
  // The hint about peeking, between the player's seat and the betting buttons, where the raise
  // sheet opens: the hint goes when the sheet comes.
  static Engine::Anchored PeekHint(float betRowTop);
  // The top of a hand's result, under the player's seat: it comes when the hint has gone.
  static Engine::Anchored ResultBanner();
};

}  // namespace Brimvale
