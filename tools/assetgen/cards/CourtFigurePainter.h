#pragma once

#include <cairo.h>

#include "cards/SuitSymbol.h"

namespace Brimvale::AssetGen {

// The jacks, queens and kings: a framed, double-ended bust of each figure,
// with a crown for the king, a tiara and long hair for the queen and a feathered
// cap for the jack, in robes coloured by suit.
class CourtFigurePainter {
 public:
  static void Paint(cairo_t* cr, SheetSuit suit, int rank);
};

}  // namespace Brimvale::AssetGen
