/*
 * Draws both eyes and both brows, mirroring them about CX with a side factor of -1 or 1. Eyes()
 * stacks each eye from the white up to the lid, so later shapes rely on covering earlier ones.
 * Brows() runs afterwards and takes its tone from BrowColor(), which adapts to the hair.
 */
#include <cmath>

#include "common/Drawing.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

void EyesPainter::Eyes() {
  for (double side : {-1.0, 1.0}) {
    const double x = CX + side * 22;
    const double y = _eyeY;
    // Closed, smiling eyes are just an upward arch. The continue skips the rest, so the iris
    // colour plays no part.
    if (_traits.Eyes == EyeStyle::Smiling) {
      cairo_new_path(_cr);
      cairo_arc(_cr, x, y + 3, 8, 1.15 * PI, 1.85 * PI);
      Stroke(_cr, FEATURE, 3.6);
      continue;
    }
    Drawing::Ellipse(_cr, x, y, 10, 10.5);
    Fill(_cr, WHITE, _skinShade, 1.2);
    // The iris and pupil move 0.5 towards the nose on both sides, since side flips the direction.
    Drawing::Ellipse(_cr, x + side * -0.5, y + 0.5, 6.6, 6.8);
    Drawing::SetColor(_cr, _traits.Iris);
    cairo_fill(_cr);
    Drawing::Ellipse(_cr, x + side * -0.5, y + 0.5, 3.6, 3.8);
    Drawing::SetColor(_cr, FEATURE.Darker(0.3));
    cairo_fill(_cr);
    // Not mirrored: the glint sits up and to the left in both eyes, as if from one light.
    Drawing::Ellipse(_cr, x - 2.5, y - 2.5, 2.2, 2.2);
    Drawing::SetColor(_cr, WHITE);
    cairo_fill(_cr);
    // A half disc in a skin tone hides the upper half of the eye. It has to come after the iris
    // and pupil to cover them, and before the lid line.
    if (_traits.Eyes == EyeStyle::Sleepy) {
      cairo_new_path(_cr);
      cairo_arc(_cr, x, y, 10.6, PI, 2 * PI);
      cairo_close_path(_cr);
      Fill(_cr, _skin.Darker(0.08), _skinShade, 1.6);
    }
    // The upper lid, heavier with lashes.
    const bool lashes = _traits.Eyes == EyeStyle::Lashes;
    cairo_new_path(_cr);
    cairo_arc(_cr, x, y, 10.5, 1.1 * PI, 1.9 * PI);
    Stroke(_cr, FEATURE, lashes ? 3.4 : 2);
    if (lashes) {
      for (int i = 0; i < 3; ++i) {
        // Three lashes fan out from the outer corner, about 7 degrees apart: near 315, 322 and 329
        // degrees on the right, and mirrored at 225, 218 and 211 on the left. Each starts on the
        // lid's radius of 10.5 and is 5 long.
        const double a = side > 0 ? 1.75 * PI + i * 0.12 : 1.25 * PI - i * 0.12;
        const double ax = x + 10.5 * std::cos(a);
        const double ay = y + 10.5 * std::sin(a);
        cairo_move_to(_cr, ax, ay);
        cairo_line_to(_cr, ax + 5 * std::cos(a), ay + 5 * std::sin(a));
      }
      Stroke(_cr, FEATURE, 2);
    }
  }
}

Color EyesPainter::BrowColor() const {
  // Very light hair needs the stronger darkening for its brows to show against the face. For
  // 0xE6E6E6 each channel is about 0.9, so the sum of 2.7 passes 2.2. Bald heads get it whatever
  // the colour.
  if (_traits.Hair == HairStyle::Bald || _hair.R + _hair.G + _hair.B > 2.2) return _hair.Darker(0.35);
  return _hair.Darker(0.15);
}

void EyesPainter::Brows() {
  const double y = _eyeY - 19;
  for (double side : {-1.0, 1.0}) {
    const double x = CX + side * 22;
    cairo_new_path(_cr);
    switch (_traits.Brows) {
      case BrowStyle::Thin:
        cairo_move_to(_cr, x - 10, y + 2);
        cairo_curve_to(_cr, x - 4, y - 3, x + 4, y - 3, x + 10, y + 1);
        Stroke(_cr, BrowColor(), 3);
        break;
      case BrowStyle::Thick:
        // Subtracting side * 11 starts the brow at the end nearer the nose on both sides, so the
        // shape is a true mirror image.
        cairo_move_to(_cr, x - side * 11, y + 1);
        cairo_curve_to(_cr, x - side * 4, y - 3, x + side * 4, y - 3, x + side * 11, y + 2);
        Stroke(_cr, BrowColor(), 5.5);
        break;
      case BrowStyle::Arched:
        cairo_move_to(_cr, x - side * 11, y + 3);
        cairo_curve_to(_cr, x - side * 4, y - 6, x + side * 5, y - 5, x + side * 11, y + 1);
        Stroke(_cr, BrowColor(), 3.4);
        break;
    }
  }
}

}  // namespace Brimvale::AssetGen
