#pragma once

namespace Brimvale {

// The player's turn felt in the hand as well as seen: one short buzz as it comes, on a phone or a
// tablet that can give one, while the player keeps it switched on in the settings.
class TurnBuzz {
 public:
  static constexpr int MILLISECONDS = 60;  // felt, and over before the player's thumb lands

  // One buzz, where the device can give it and the player wants it.
  static void Give();
};

}  // namespace Brimvale
