#pragma once

#include <cairo.h>

#include <string>

#include "assets/AssetNames.h"

namespace Brimvale::AssetGen {

// The 70 images of the card sheet: the 52 faces (Spades,
// Diamonds, Hearts, Clubs; each Ace to King), two jokers, the blank and the 15 backs.
class CardSheet {
 public:
  static constexpr int COUNT = AssetNames::CARD_COUNT;
  static constexpr int FACES = 52;
  static constexpr int FIRST_BACK = 55;

  static std::string ImageName(int index);    // "Cards_12"
  static std::string LogicalName(int index);  // "Spades_King"
  static void Paint(cairo_t* cr, int index);
};

}  // namespace Brimvale::AssetGen
