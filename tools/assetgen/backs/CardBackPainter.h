#pragma once

#include <cairo.h>

namespace Brimvale::AssetGen {

// The fifteen card backs, in skin order: Free1-3 (geometric), Animal1-3,
// Birds1-3, Flowers1-3 and Sports1-3, each a coloured panel inside a white border.
class CardBackPainter {
 public:
  static constexpr int COUNT = 15;

  static void Paint(cairo_t* cr, int design);
};

}  // namespace Brimvale::AssetGen
