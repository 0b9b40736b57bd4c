#pragma once

#include <cairo.h>

#include "common/Drawing.h"

namespace Brimvale::AssetGen {

// The card blank shared by faces and backs: a 5:7 card with rounded corners.
class CardStock {
 public:
  static constexpr int WIDTH = 240;
  static constexpr int HEIGHT = 336;
  static constexpr double CORNER_RADIUS = 17;

  // The card's outline, inset so that its edge lands on whole pixels.
  static void OutlinePath(cairo_t* cr);

  // Paints the white face with its thin edge.
  static void PaintFace(cairo_t* cr);

  // Paints the thin grey edge line over whatever was drawn on the card.
  static void PaintEdge(cairo_t* cr);

  // Restricts drawing to the card.
  static void Clip(cairo_t* cr);

  // Runs `draw` for the top end of the card and again, turned, for the bottom end.
  template <typename Draw>
  static void Twice(cairo_t* cr, Draw draw) {
    Drawing::TwiceTurned(cr, WIDTH, HEIGHT, draw);
  }
};

}  // namespace Brimvale::AssetGen
