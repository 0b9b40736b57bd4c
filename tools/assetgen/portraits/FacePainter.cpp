/*
 * Paints the skin parts of the head, from the neck up to the nose. The calls depend on their
 * order, since Head() hides the top of the neck and the inner halves of the ears, while cheeks and
 * nose go on top of it. Proportions come from the face shape, and small features are placed
 * relative to the eye line.
 */
#include "common/Drawing.h"
#include "common/SeededRandom.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

// Leaves the closed outline as the current path for Head() to fill and stroke.
void FacePainter::FacePath() {
  const double h = _face.HalfHeight;
  const double cy = _centreY;
  const double j = _face.JawHalfWidth;
  const double c = _face.ChinHalfWidth;
  cairo_new_path(_cr);
  cairo_move_to(_cr, CX, _top);
  // The control points on either side of the widest point share its x, CX + W(), so the two curves
  // meet in a vertical line without a kink.
  cairo_curve_to(_cr, CX + W() * 0.62, _top, CX + W(), cy - h * 0.55, CX + W(), cy - h * 0.05);
  cairo_curve_to(_cr, CX + W(), cy + h * 0.4, CX + j, cy + h * 0.78, CX + c, _chin);
  // Rounds the chin slightly below _chin. The curve gets three quarters of the way to its
  // controls, so a half height of 60 gives 0.75 * 2.4 = 1.8.
  cairo_curve_to(_cr, CX + c * 0.4, _chin + h * 0.04, CX - c * 0.4, _chin + h * 0.04, CX - c, _chin);
  cairo_curve_to(_cr, CX - j, cy + h * 0.78, CX - W(), cy + h * 0.4, CX - W(), cy - h * 0.05);
  cairo_curve_to(_cr, CX - W(), cy - h * 0.55, CX - W() * 0.62, _top, CX, _top);
  cairo_close_path(_cr);
}

void FacePainter::Neck() {
  cairo_new_path(_cr);
  // Starts 24 above the chin so that the head overlaps it and no gap shows.
  cairo_move_to(_cr, CX - 20, _chin - 24);
  cairo_line_to(_cr, CX - 21, 202);
  cairo_curve_to(_cr, CX - 10, 208, CX + 10, 208, CX + 21, 202);
  cairo_line_to(_cr, CX + 20, _chin - 24);
  cairo_close_path(_cr);
  Fill(_cr, _skin.Darker(0.08), _skinShade, 2);
  // The chin's shadow on the neck.
  cairo_new_path(_cr);
  // The upper part of this band lies behind the head, which leaves only the curved lower part
  // visible as shadow.
  cairo_move_to(_cr, CX - 20, _chin - 8);
  cairo_curve_to(_cr, CX - 8, _chin + 10, CX + 8, _chin + 10, CX + 20, _chin - 8);
  cairo_line_to(_cr, CX + 20, _chin - 16);
  cairo_line_to(_cr, CX - 20, _chin - 16);
  cairo_close_path(_cr);
  Drawing::SetColor(_cr, _skinShade.WithAlpha(0.5));
  cairo_fill(_cr);
}

void FacePainter::Ears() {
  for (double side : {-1.0, 1.0}) {
    const double x = CX + side * (W() - 1);
    Drawing::Ellipse(_cr, x, _eyeY + 4, 10, 15);
    Fill(_cr, _skin, _skinShade);
    cairo_new_path(_cr);
    // The half circle bulges away from the face: -90 to 90 degrees on the right ear, 90 to 270 on
    // the left.
    cairo_arc(_cr, x + side * 1, _eyeY + 4, 5.5, side > 0 ? -0.5 * PI : 0.5 * PI, side > 0 ? 0.5 * PI : 1.5 * PI);
    Stroke(_cr, _skinShade, 2);
    if (_traits.Earrings) {
      cairo_new_path(_cr);
      cairo_arc(_cr, x + side * 1, _eyeY + 24, 5, 0, 2 * PI);
      Stroke(_cr, Color::Hex(0xE5B73B), 2.6);
      // The stud sits on the lobe, as the ear ends at _eyeY + 19, and covers the top of the ring.
      Drawing::Ellipse(_cr, x + side * 1, _eyeY + 18, 2.2, 2.2);
      Drawing::SetColor(_cr, Color::Hex(0xF4D35E));
      cairo_fill(_cr);
    }
  }
}

void FacePainter::Head() {
  FacePath();
  Drawing::SetRadialGradient(_cr, CX - 12, _centreY - 20, 10, _face.HalfHeight * 1.5,
                             {{0, _skin.Lighter(0.1)}, {0.7, _skin}, {1, _skin.Darker(0.1)}});
  cairo_fill_preserve(_cr);
  Stroke(_cr, _skinShade, 2.4);
  // The shine on a bald scalp is left out when the crown is hidden, where it would serve no
  // purpose.
  if (_traits.Hair == HairStyle::Bald && !CrownHidden()) {
    Drawing::Ellipse(_cr, CX - 18, _top + 18, 16, 8);
    Drawing::SetColor(_cr, WHITE.WithAlpha(0.3));
    cairo_fill(_cr);
  }
}

void FacePainter::Cheeks() {
  // Lipstick or lashes nearly double the strength of the blush, from 0.18 to 0.35.
  const bool rosy = _traits.Lipstick || _traits.Eyes == EyeStyle::Lashes;
  for (double side : {-1.0, 1.0}) {
    Drawing::Ellipse(_cr, CX + side * 33, _eyeY + 22, 11, 7);
    Drawing::SetColor(_cr, Color::Hex(0xF07C7C, rosy ? 0.35 : 0.18));
    cairo_fill(_cr);
  }
  if (!_traits.Freckles) return;
  // Seeding from the backdrop gives a character the same freckles on each run. With channels from
  // 0 to 1, 0xC9B6E4 gives 788.2 + 71.4, cut to 859. Changing the red or green of a backdrop can
  // therefore move the freckles, while blue has no influence.
  SeededRandom random(static_cast<std::uint64_t>(_traits.Backdrop.R * 1000 + _traits.Backdrop.G * 100));
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < 7; ++i) {
      // Seven freckles land on each cheek, 14 to 36 from the middle, which keeps the nose clear.
      Drawing::Ellipse(_cr, CX + side * random.Range(14, 36), _eyeY + random.Range(12, 24), 1.4, 1.4);
      Drawing::SetColor(_cr, Color::Hex(0xB5651D, 0.7));
      cairo_fill(_cr);
    }
}

void FacePainter::Nose() {
  cairo_new_path(_cr);
  cairo_move_to(_cr, CX - 7, _eyeY + 22);
  cairo_curve_to(_cr, CX - 4, _eyeY + 27, CX + 4, _eyeY + 27, CX + 7, _eyeY + 22);
  Stroke(_cr, _skinShade, 2.8);
  // A faint highlight above the nostril curve suggests the tip without an outline.
  Drawing::Ellipse(_cr, CX, _eyeY + 18, 5, 6);
  Drawing::SetColor(_cr, WHITE.WithAlpha(0.18));
  cairo_fill(_cr);
}

}  // namespace Brimvale::AssetGen
