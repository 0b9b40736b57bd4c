/*
 * Paints the mouth as curves measured from _mouthY, either stroked as a single line or filled as a
 * shape, with teeth and tongue inside the open ones.
 */
#include "common/Drawing.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

void MouthPainter::Mouth() {
  const double y = _mouthY;
  const Color lips = _traits.Lipstick ? Color::Hex(0xD1495B) : Color::Hex(0x9E3B3B);
  cairo_new_path(_cr);
  switch (_traits.Mouth) {
    case MouthStyle::Smile:
      cairo_move_to(_cr, CX - 17, y - 3);
      cairo_curve_to(_cr, CX - 8, y + 8, CX + 8, y + 8, CX + 17, y - 3);
      if (_traits.Lipstick) {
        // Running back to the left corner along a deeper curve turns the line into a fillable lip.
        cairo_curve_to(_cr, CX + 8, y + 13, CX - 8, y + 13, CX - 17, y - 3);
        Fill(_cr, lips, lips.Darker(0.3), 1.6);
      } else {
        Stroke(_cr, lips, 3.6);
      }
      break;
    case MouthStyle::Grin:
    case MouthStyle::Laugh: {
      const double depth = _traits.Mouth == MouthStyle::Laugh ? 24 : 17;
      cairo_move_to(_cr, CX - 20, y - 4);
      cairo_curve_to(_cr, CX - 8, y - 1, CX + 8, y - 1, CX + 20, y - 4);
      cairo_curve_to(_cr, CX + 14, y + depth, CX - 14, y + depth, CX - 20, y - 4);
      cairo_close_path(_cr);
      Fill(_cr, Color::Hex(0x6E2127), lips.Darker(0.2), _traits.Lipstick ? 3.2 : 2);
      cairo_save(_cr);
      // The mouth is traced again to serve as a clip that keeps teeth and tongue inside the lips.
      // For a laugh the mouth reaches y + 17 and the tongue is centred at y + 19.2, so just its
      // upper part shows.
      cairo_move_to(_cr, CX - 20, y - 4);
      cairo_curve_to(_cr, CX - 8, y - 1, CX + 8, y - 1, CX + 20, y - 4);
      cairo_curve_to(_cr, CX + 14, y + depth, CX - 14, y + depth, CX - 20, y - 4);
      cairo_close_path(_cr);
      cairo_clip(_cr);
      cairo_rectangle(_cr, CX - 22, y - 6, 44, 8);
      Drawing::SetColor(_cr, WHITE);
      cairo_fill(_cr);
      Drawing::Ellipse(_cr, CX, y + depth * 0.8, 10, 6);
      Drawing::SetColor(_cr, Color::Hex(0xE26D6D));
      cairo_fill(_cr);
      cairo_restore(_cr);
      break;
    }
    case MouthStyle::Smirk:
      cairo_move_to(_cr, CX - 14, y + 1);
      cairo_curve_to(_cr, CX - 4, y + 7, CX + 8, y + 5, CX + 17, y - 5);
      Stroke(_cr, lips, 3.6);
      break;
  }
}

}  // namespace Brimvale::AssetGen
