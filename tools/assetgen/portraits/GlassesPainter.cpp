/*
 * Paints spectacles on the eye line: one lens and arm for each side of the centre, then the bridge
 * that joins them. Each lens path survives its fill, so the same shape is then inked as the frame,
 * and dark lenses get a glint on top.
 */
#include "common/Drawing.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

void GlassesPainter::Glasses() {
  if (_traits.Glasses == GlassesStyle::None) return;
  const Color frame = Color::Hex(0x2B2B30);
  for (double side : {-1.0, 1.0}) {
    const double x = CX + side * 22;
    cairo_new_path(_cr);
    if (_traits.Glasses == GlassesStyle::Round)
      cairo_arc(_cr, x, _eyeY, 16, 0, 2 * PI);
    else
      Drawing::RoundedRectangle(_cr, x - 18, _eyeY - 13, 36, 27, 6);
    const bool shades = _traits.Glasses == GlassesStyle::Sunglasses;
    if (shades)
      Drawing::SetLinearGradient(_cr, 0, _eyeY - 14, 0, _eyeY + 14,
                                 {{0, Color::Hex(0x3A3A48)}, {1, Color::Hex(0x101016)}});
    else
      Drawing::SetColor(_cr, WHITE.WithAlpha(0.18));
    cairo_fill_preserve(_cr);
    Stroke(_cr, frame, 3.6);
    if (shades) {
      cairo_move_to(_cr, x - 9, _eyeY - 4);
      cairo_line_to(_cr, x - 2, _eyeY - 9);
      Stroke(_cr, WHITE.WithAlpha(0.6), 3);
    }
    // With W() at 54, a round right lens has its arm run from CX + 38 to CX + 52.
    cairo_move_to(_cr, x + side * (_traits.Glasses == GlassesStyle::Round ? 16 : 18), _eyeY - 2);
    cairo_line_to(_cr, CX + side * (W() - 2), _eyeY - 4);
    Stroke(_cr, frame, 3);
  }
  cairo_new_path(_cr);
  cairo_move_to(_cr, CX - 6, _eyeY - 2);
  cairo_curve_to(_cr, CX - 3, _eyeY - 6, CX + 3, _eyeY - 6, CX + 6, _eyeY - 2);
  Stroke(_cr, frame, 3);
}

}  // namespace Brimvale::AssetGen
