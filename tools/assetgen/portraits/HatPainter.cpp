/*
 * Paints the chosen headwear in layers from back to front, placed from _top so that it sits on the
 * head whatever the face height. Beanie, cap and headband widths follow W(), while the fedora,
 * cowboy hat and beret keep fixed widths. Adding a hat that encloses the hair also means adding it
 * to CrownHidden, which HairPainter checks before drawing a bun, spikes or crest.
 */
#include <cmath>

#include "common/Drawing.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

void HatPainter::Hat() {
  const Color hat = _traits.HatColor;
  const Color shade = hat.Darker(0.3);
  switch (_traits.Hat) {
    case HatStyle::None: return;
    case HatStyle::Beanie:
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - W() - 6, _top + 34);
      cairo_curve_to(_cr, CX - W() - 8, _top - 40, CX + W() + 8, _top - 40, CX + W() + 6, _top + 34);
      cairo_close_path(_cr);
      Fill(_cr, hat, shade);
      // The ribs start 4 below the top edge of the cuff, which is drawn next and covers their
      // lower ends. The outer ribs stop at _top - 6 and the middle one at _top - 18 to follow the
      // dome.
      for (int i = -3; i <= 3; ++i) {
        cairo_move_to(_cr, CX + i * 14, _top + 20);
        cairo_line_to(_cr, CX + i * 11, _top - 18 + std::abs(i) * 4);
      }
      Stroke(_cr, shade.WithAlpha(0.5), 2);
      Drawing::RoundedRectangle(_cr, CX - W() - 8, _top + 16, 2 * W() + 16, 22, 10);
      Fill(_cr, hat.Lighter(0.1), shade);
      Drawing::Ellipse(_cr, CX, _top - 30, 14, 13);
      Fill(_cr, WHITE.Mixed(hat, 0.2), shade);
      return;
    case HatStyle::Cap:
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - W() - 4, _top + 30);
      cairo_curve_to(_cr, CX - W() - 6, _top - 30, CX + W() + 6, _top - 30, CX + W() + 4, _top + 30);
      cairo_close_path(_cr);
      Fill(_cr, hat, shade);
      cairo_move_to(_cr, CX, _top - 14);
      cairo_line_to(_cr, CX, _top + 26);
      Stroke(_cr, shade.WithAlpha(0.6), 2);
      cairo_new_path(_cr);
      // The brim goes on after the dome and seam so that it covers the seam's lower end.
      cairo_move_to(_cr, CX - W() - 2, _top + 28);
      cairo_curve_to(_cr, CX - 30, _top + 20, CX + 30, _top + 20, CX + W() + 2, _top + 28);
      cairo_curve_to(_cr, CX + 40, _top + 46, CX - 40, _top + 46, CX - W() - 2, _top + 28);
      cairo_close_path(_cr);
      Fill(_cr, shade, shade.Darker(0.2));
      Drawing::Ellipse(_cr, CX, _top - 14, 5, 4);
      Fill(_cr, hat.Lighter(0.2), shade, 1.5);
      return;
    case HatStyle::Fedora:
    case HatStyle::Cowboy: {
      const bool cowboy = _traits.Hat == HatStyle::Cowboy;
      const double brimY = _top + 22;
      cairo_new_path(_cr);
      // The two styles differ in the brim and the band colour; crown and band shapes are shared.
      // The brim comes first so that the crown stands in front of it.
      if (cowboy) {
        cairo_move_to(_cr, CX - 100, brimY - 22);
        cairo_curve_to(_cr, CX - 80, brimY + 10, CX + 80, brimY + 10, CX + 100, brimY - 22);
        cairo_curve_to(_cr, CX + 90, brimY + 22, CX - 90, brimY + 22, CX - 100, brimY - 22);
        cairo_close_path(_cr);
      } else {
        Drawing::Ellipse(_cr, CX, brimY, 92, 17);
      }
      Fill(_cr, hat.Darker(0.08), shade);
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 48, brimY);
      cairo_curve_to(_cr, CX - 52, _top - 40, CX - 20, _top - 42, CX, _top - 30);
      cairo_curve_to(_cr, CX + 20, _top - 42, CX + 52, _top - 40, CX + 48, brimY);
      cairo_curve_to(_cr, CX + 20, brimY + 6, CX - 20, brimY + 6, CX - 48, brimY);
      cairo_close_path(_cr);
      Fill(_cr, hat, shade);
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 49, brimY - 12);
      cairo_curve_to(_cr, CX - 20, brimY - 6, CX + 20, brimY - 6, CX + 49, brimY - 12);
      cairo_line_to(_cr, CX + 48, brimY - 2);
      cairo_curve_to(_cr, CX + 20, brimY + 4, CX - 20, brimY + 4, CX - 48, brimY - 2);
      cairo_close_path(_cr);
      Fill(_cr, cowboy ? Color::Hex(0x5C3A1E) : Color::Hex(0x222226), shade, 1.5);
      return;
    }
    case HatStyle::Beret:
      cairo_save(_cr);
      cairo_translate(_cr, CX + 10, _top + 2);
      cairo_rotate(_cr, -0.18);
      Drawing::Ellipse(_cr, 0, 0, 68, 22);
      cairo_restore(_cr);
      // cairo does not keep the path in its saved state, so the tilted ellipse survives the
      // restore and is painted with the transform already undone.
      Fill(_cr, hat, shade);
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX + 8, _top - 20);
      cairo_line_to(_cr, CX + 12, _top - 30);
      Stroke(_cr, shade, 4);
      return;
    case HatStyle::Headband:
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - W() - 2, _top + 34);
      cairo_curve_to(_cr, CX - 30, _top + 6, CX + 30, _top + 6, CX + W() + 2, _top + 34);
      cairo_line_to(_cr, CX + W() + 2, _top + 22);
      cairo_curve_to(_cr, CX + 30, _top - 6, CX - 30, _top - 6, CX - W() - 2, _top + 22);
      cairo_close_path(_cr);
      Fill(_cr, hat, shade, 1.8);
      return;
    case HatStyle::Flower: {
      const double fx = CX + W() - 4;
      const double fy = _top + 24;
      for (int i = 0; i < 5; ++i) {
        // Petal 0 points straight up and the others follow clockwise at 72 degree steps; the
        // centre is drawn last to cover where they meet.
        const double a = i * 2 * PI / 5;
        Drawing::Ellipse(_cr, fx + 9 * std::sin(a), fy - 9 * std::cos(a), 8, 8);
        Fill(_cr, hat, shade, 1.5);
      }
      Drawing::Ellipse(_cr, fx, fy, 6, 6);
      Fill(_cr, Color::Hex(0xFFD23F), shade, 1.5);
      return;
    }
  }
}

}  // namespace Brimvale::AssetGen
