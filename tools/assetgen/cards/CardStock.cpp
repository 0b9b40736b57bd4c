/*
 * Builds the card's shape from one shared outline path, used for filling, edging and clipping.
 */
#include "cards/CardStock.h"

#include "common/Drawing.h"

namespace Brimvale::AssetGen {

void CardStock::OutlinePath(cairo_t* cr) { Drawing::RoundedRectangle(cr, 1, 1, WIDTH - 2, HEIGHT - 2, CORNER_RADIUS); }

void CardStock::PaintFace(cairo_t* cr) {
  cairo_new_path(cr);
  OutlinePath(cr);
  Drawing::SetLinearGradient(cr, 0, 0, WIDTH, HEIGHT, {{0, Color::Hex(0xFFFFFF)}, {1, Color::Hex(0xF4F1EA)}});
  cairo_fill(cr);
  PaintEdge(cr);
}

void CardStock::PaintEdge(cairo_t* cr) {
  cairo_new_path(cr);
  OutlinePath(cr);
  Drawing::SetColor(cr, Color::Hex(0x9A968C));
  // Centred on an outline inset by 1, the line covers 0 to 2.
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Stays in force until the caller restores the context.
void CardStock::Clip(cairo_t* cr) {
  cairo_new_path(cr);
  OutlinePath(cr);
  cairo_clip(cr);
}

}  // namespace Brimvale::AssetGen
