#pragma once

#include <cairo.h>

#include "cards/SuitSymbol.h"

namespace Brimvale::AssetGen {

// Paints the 52 faces: corner indices, pip layouts, the aces and (through the
// court painter) the jacks, queens and kings. Ranks run 1 (ace) to 13 (king).
class CardFacePainter {
 public:
  static void Paint(cairo_t* cr, SheetSuit suit, int rank);

 private:
  static void PaintIndices(cairo_t* cr, SheetSuit suit, int rank);
  static void PaintPips(cairo_t* cr, SheetSuit suit, int rank);
  static void PaintAce(cairo_t* cr, SheetSuit suit);
};

}  // namespace Brimvale::AssetGen
