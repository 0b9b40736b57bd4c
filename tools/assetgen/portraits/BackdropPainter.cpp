/*
 * Paints the round backdrop in two steps: Backdrop() goes down before the character, and Rim()
 * comes last, so its ring covers the edge where the character is clipped.
 */
#include "common/Drawing.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

void BackdropPainter::Backdrop() {
  cairo_new_path(_cr);
  cairo_arc(_cr, CX, CX, BACKDROP_RADIUS, 0, 2 * PI);
  // The gradient's centre sits 40 above the circle's, so the outer radius is 40 larger too: the
  // lowest point of the circle then falls exactly on the last stop.
  Drawing::SetRadialGradient(_cr, CX, CX - 40, 10, BACKDROP_RADIUS + 40,
                             {{0, _traits.Backdrop.Lighter(0.35)}, {1, _traits.Backdrop.Darker(0.12)}});
  cairo_fill(_cr);
  // Soft rings give the backdrop a little depth.
  for (int ring = 1; ring <= 3; ++ring) {
    cairo_arc(_cr, CX, CX, BACKDROP_RADIUS - ring * 22.0, 0, 2 * PI);
    Stroke(_cr, WHITE.WithAlpha(0.10), 8);
  }
}

void BackdropPainter::Rim() {
  cairo_new_path(_cr);
  // Set in by 2, half the stroke width, so the outer edge of the ring meets BACKDROP_RADIUS.
  cairo_arc(_cr, CX, CX, BACKDROP_RADIUS - 2, 0, 2 * PI);
  Stroke(_cr, WHITE.WithAlpha(0.85), 4);
}

}  // namespace Brimvale::AssetGen
