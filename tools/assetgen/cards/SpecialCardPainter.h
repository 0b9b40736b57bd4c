#pragma once

#include <cairo.h>

namespace Brimvale::AssetGen {

// The two jokers (a coloured one and a black one) and the blank card.
class SpecialCardPainter {
 public:
  static void PaintJoker(cairo_t* cr, bool coloured);
  static void PaintEmpty(cairo_t* cr);
};

}  // namespace Brimvale::AssetGen
