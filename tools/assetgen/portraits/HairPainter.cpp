/*
 * Paints hair in two passes around the head: HairBehind lays down the mass that the head will
 * cover, and HairInFront adds the cap, fringe or curtains over it. Both switch on the same style,
 * so a style with two halves has to be changed in both. Their cases build a cairo path from _top,
 * _centreY and W(), and HairFill or a plainer fill then paints it. CrownHidden drops the pieces
 * that would poke through a hat.
 */
#include <cmath>

#include "common/Drawing.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

// The hair over the crown, from temple to temple, with `lift` of volume above the head.
void HairPainter::CapPath(double lift, double hairline) {
  const double cy = _centreY;
  // The path is left unpainted so that callers can pick the fill. With _top at 58, the call
  // CapPath(12, 26) puts the crown at y 46 and the hairline at y 84, curving up slightly at the
  // middle.
  cairo_new_path(_cr);
  cairo_move_to(_cr, CX - W() - 3, cy + 2);
  cairo_curve_to(_cr, CX - W() - 8, _top - lift * 0.6, CX - W() * 0.6, _top - lift, CX, _top - lift);
  cairo_curve_to(_cr, CX + W() * 0.6, _top - lift, CX + W() + 8, _top - lift * 0.6, CX + W() + 3, cy + 2);
  cairo_curve_to(_cr, CX + W() - 4, cy - 12, CX + W() - 6, _top + hairline, CX + 18, _top + hairline);
  cairo_curve_to(_cr, CX + 6, _top + hairline - 4, CX - 6, _top + hairline - 4, CX - 18, _top + hairline);
  cairo_curve_to(_cr, CX - W() + 6, _top + hairline, CX - W() + 4, cy - 12, CX - W() - 3, cy + 2);
  cairo_close_path(_cr);
}

// Needs the finished shape as the current path. Clipping consumes that path, and cairo does not
// keep paths in its saved state, so a copy is taken first and put back for the outline, which is
// stroked last and unclipped to lie whole over the strands.
void HairPainter::HairFill() {
  cairo_path_t* outline = cairo_copy_path(_cr);
  Drawing::SetLinearGradient(_cr, 0, _top - 30, 0, _centreY + 40, {{0, _hair.Lighter(0.12)}, {1, _hair.Darker(0.12)}});
  cairo_fill_preserve(_cr);
  // Strands fanning out from the crown give the hair some texture.
  cairo_save(_cr);
  cairo_clip(_cr);
  // The sine spreads the thirteen strands: the outermost, with spread 0.96, starts 18 from the
  // centre and heads for about 106 away, and the clip trims whatever leaves the hair.
  for (int i = -6; i <= 6; ++i) {
    const double spread = i * 0.16;
    cairo_move_to(_cr, CX + i * 3, _top - 24);
    cairo_curve_to(_cr, CX + 60 * std::sin(spread), _top + 10, CX + 110 * std::sin(spread), _centreY,
                   CX + 130 * std::sin(spread), _centreY + 120);
  }
  Stroke(_cr, _hairShade.WithAlpha(0.28), 1.4);
  cairo_restore(_cr);
  cairo_new_path(_cr);
  cairo_append_path(_cr, outline);
  cairo_path_destroy(outline);
  Stroke(_cr, _hairShade, 2.2);
}

void HairPainter::HairBehind() {
  const double cy = _centreY;
  cairo_new_path(_cr);
  switch (_traits.Hair) {
    case HairStyle::Afro: {
      const double puff = 14;
      // Sixteen puffs of radius 22 sit 22.5 degrees apart to give a bumpy rim, and the disc after
      // them fills the middle. All the arcs turn the same way, so under cairo's default winding
      // rule their overlaps stay filled.
      for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * PI / 16;
        // Without a new sub-path cairo would join each circle to the last one with a straight
        // line.
        cairo_new_sub_path(_cr);
        cairo_arc(_cr, CX + (W() + 18) * std::cos(a), cy - 18 + (W() + 14) * std::sin(a) * 0.95, puff + 8, 0, 2 * PI);
      }
      cairo_new_sub_path(_cr);
      cairo_arc(_cr, CX, cy - 18, W() + 20, 0, 2 * PI);
      Drawing::SetColor(_cr, _hair);
      cairo_fill(_cr);
      return;
    }
    case HairStyle::Long:
    case HairStyle::Braids:
      cairo_move_to(_cr, CX, _top - 12);
      cairo_curve_to(_cr, CX + W() + 24, _top - 8, CX + W() + 20, cy + 40, CX + W() + 26, 262);
      cairo_line_to(_cr, CX - W() - 26, 262);
      cairo_curve_to(_cr, CX - W() - 20, cy + 40, CX - W() - 24, _top - 8, CX, _top - 12);
      cairo_close_path(_cr);
      HairFill();
      return;
    case HairStyle::Wavy:
      cairo_move_to(_cr, CX, _top - 12);
      cairo_curve_to(_cr, CX + W() + 24, _top - 8, CX + W() + 14, cy + 30, CX + W() + 20, cy + 62);
      // Four scallops walk from right to left along the lower edge. With W() at 54 each is 37
      // wide, from CX + 74 to CX - 74, which is where the closing curve starts.
      for (int i = 0; i < 4; ++i) {
        const double x0 = CX + W() + 20 - i * (2 * W() + 40) / 4.0;
        const double x1 = x0 - (2 * W() + 40) / 4.0;
        cairo_curve_to(_cr, x0 - 6, cy + 76, x1 + 6, cy + 76, x1, cy + 62);
      }
      cairo_curve_to(_cr, CX - W() - 14, cy + 30, CX - W() - 24, _top - 8, CX, _top - 12);
      cairo_close_path(_cr);
      HairFill();
      return;
    case HairStyle::Bob:
      cairo_move_to(_cr, CX, _top - 12);
      cairo_curve_to(_cr, CX + W() + 22, _top - 10, CX + W() + 20, cy + 20, CX + W() + 14, cy + 42);
      cairo_curve_to(_cr, CX + W() - 4, cy + 48, CX - W() + 4, cy + 48, CX - W() - 14, cy + 42);
      cairo_curve_to(_cr, CX - W() - 20, cy + 20, CX - W() - 22, _top - 10, CX, _top - 12);
      cairo_close_path(_cr);
      HairFill();
      return;
    case HairStyle::Ponytail:
      cairo_move_to(_cr, CX + W() - 6, cy - 34);
      cairo_curve_to(_cr, CX + W() + 34, cy - 34, CX + W() + 30, cy + 30, CX + W() + 12, cy + 64);
      cairo_curve_to(_cr, CX + W() + 8, cy + 30, CX + W() + 6, cy - 6, CX + W() - 10, cy - 12);
      cairo_close_path(_cr);
      HairFill();
      return;
    case HairStyle::Bun:
      if (!CrownHidden()) {
        Drawing::Ellipse(_cr, CX, _top - 16, 24, 21);
        HairFill();
      }
      return;
    default: return;
  }
}

// Each spike gets an equal share of the width, so count must be above zero. The sine makes the
// middle tallest: for seven spikes of height 22 the centre tip rises 28 above baseY and the outer
// ones about 6.
void HairPainter::Spikes(double baseY, int count, double height) {
  cairo_new_path(_cr);
  const double left = CX - W() - 2;
  const double step = (2 * W() + 4) / count;
  cairo_move_to(_cr, left, baseY + 22);
  for (int i = 0; i < count; ++i) {
    const double x = left + i * step;
    const double arc = std::sin(PI * (i + 0.5) / count);
    cairo_line_to(_cr, x + step * 0.5, baseY - height * arc - 6 * arc);
    cairo_line_to(_cr, x + step, baseY + 6 - 10 * arc);
  }
  cairo_line_to(_cr, CX + W() + 2, baseY + 22);
  cairo_close_path(_cr);
  HairFill();
}

void HairPainter::HairInFront() {
  const double cy = _centreY;
  const bool hatted = CrownHidden();
  switch (_traits.Hair) {
    case HairStyle::Bald: return;
    case HairStyle::Buzz:
      // Partly transparent paint lets the scalp show through, which HairFill would hide.
      CapPath(2, 20);
      Drawing::SetColor(_cr, _hair.WithAlpha(0.8));
      cairo_fill_preserve(_cr);
      Stroke(_cr, _hairShade.WithAlpha(0.6), 1.4);
      return;
    case HairStyle::Short:
      CapPath(12, 26);
      HairFill();
      return;
    case HairStyle::Pixie: {
      CapPath(10, 22);
      HairFill();
      // A side-swept fringe ending in pointed locks, longer on the left.
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - W() - 4, cy - 6);
      cairo_curve_to(_cr, CX - W() - 6, _top - 14, CX + 20, _top - 16, CX + W() + 4, cy - 30);
      const int locks = 6;
      // Works from right to left, each notch 3.5 lower than the one before, from _top + 18 down to
      // _top + 39. The last notch has no lock after it because closing the path returns to the
      // left temple.
      for (int k = 0; k <= locks; ++k) {
        const double x = CX + W() - k * (2 * W()) / locks;
        const double notch = _top + 18 + k * 3.5;
        const double tip = notch + 12 + k * 1.5;
        cairo_line_to(_cr, x, notch);
        if (k < locks) cairo_line_to(_cr, x - W() / locks - 4, tip);
      }
      cairo_close_path(_cr);
      HairFill();
      return;
    }
    case HairStyle::SidePart:
      CapPath(16, 24);
      HairFill();
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 22, _top - 14);
      cairo_curve_to(_cr, CX + 10, _top - 14, CX + W() + 10, _top + 2, CX + W() + 2, cy - 14);
      cairo_curve_to(_cr, CX + 30, _top + 16, CX - 4, _top + 26, CX - 24, _top + 22);
      cairo_close_path(_cr);
      HairFill();
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 22, _top - 12);
      cairo_curve_to(_cr, CX - 24, _top, CX - 26, _top + 10, CX - 24, _top + 20);
      Stroke(_cr, _hairShade, 2);
      return;
    case HairStyle::Spiky:
      // Spikes go down first so that the cap covers their base.
      if (!hatted) Spikes(_top, 7, 22);
      CapPath(4, 24);
      HairFill();
      return;
    case HairStyle::Mohawk:
      CapPath(0, 22);
      // A faint cap stands for the sides of the head; under a hat just the crest is left out.
      Drawing::SetColor(_cr, _hair.WithAlpha(0.3));
      cairo_fill(_cr);
      if (hatted) return;
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 14, _top + 20);
      for (int i = 0; i < 5; ++i) {
        const double x = CX - 14 + i * 7;
        // Tips rise towards the middle: 22, 28, 34, 28 and 22 above _top.
        cairo_line_to(_cr, x + 3.5, _top - 34 + std::abs(i - 2) * 6);
        cairo_line_to(_cr, x + 7, _top - 8);
      }
      cairo_line_to(_cr, CX + 14, _top + 20);
      cairo_close_path(_cr);
      HairFill();
      return;
    case HairStyle::Curly: {
      cairo_new_path(_cr);
      for (int i = 0; i <= 12; ++i) {
        // Angles from PI to 2 PI give negative sines, and y grows downwards, so the curls follow
        // the upper half of the ellipse.
        const double a = PI + i * PI / 12;
        const double rx = W() + 4;
        const double ry = _face.HalfHeight * 0.9 + 6;
        cairo_new_sub_path(_cr);
        cairo_arc(_cr, CX + rx * std::cos(a), cy - 10 + ry * std::sin(a), 14, 0, 2 * PI);
      }
      for (int i = -2; i <= 2; ++i) {
        cairo_new_sub_path(_cr);
        cairo_arc(_cr, CX + i * 17, _top + 14 - std::abs(i) * 2, 13, 0, 2 * PI);
      }
      HairFill();
      return;
    }
    case HairStyle::Afro:
      CapPath(16, 18);
      // Same flat colour as the puff behind, so no gradient edge shows where the two meet.
      Drawing::SetColor(_cr, _hair);
      cairo_fill_preserve(_cr);
      Stroke(_cr, _hairShade.WithAlpha(0.4), 1.5);
      return;
    case HairStyle::Bob:
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - W() - 6, cy + 40);
      cairo_curve_to(_cr, CX - W() - 12, _top - 8, CX - 30, _top - 14, CX, _top - 14);
      cairo_curve_to(_cr, CX + 30, _top - 14, CX + W() + 12, _top - 8, CX + W() + 6, cy + 40);
      cairo_line_to(_cr, CX + W() - 6, cy + 40);
      cairo_curve_to(_cr, CX + W() - 4, cy, CX + W() - 4, _top + 36, CX + W() - 8, _top + 34);
      cairo_line_to(_cr, CX - W() + 8, _top + 34);
      cairo_curve_to(_cr, CX - W() + 4, _top + 36, CX - W() + 4, cy, CX - W() + 6, cy + 40);
      cairo_close_path(_cr);
      HairFill();
      return;
    case HairStyle::Long:
    case HairStyle::Wavy:
    case HairStyle::Braids: {
      // A middle parting with a curtain of hair down each side of the face.
      const double fall = _traits.Hair == HairStyle::Wavy ? cy + 50 : cy + 40;
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX, _top - 12);
        cairo_curve_to(_cr, CX + side * (W() + 8), _top - 12, CX + side * (W() + 14), cy - 20, CX + side * (W() + 8),
                       fall);
        cairo_line_to(_cr, CX + side * (W() - 6), fall);
        cairo_curve_to(_cr, CX + side * (W() - 2), cy - 10, CX + side * (W() - 10), _top + 20, CX + side * 2,
                       _top + 10);
        cairo_close_path(_cr);
        HairFill();
      }
      if (_traits.Hair == HairStyle::Braids)
        for (double side : {-1.0, 1.0})
          for (int i = 0; i < 7; ++i) {
            // Each bead is painted before the next, so a lower bead lies over the one above where
            // they meet, on the way from cy + 40 to cy + 106.
            Drawing::Ellipse(_cr, CX + side * (W() + 2), fall + i * 11, 9, 7);
            HairFill();
          }
      return;
    }
    case HairStyle::Ponytail:
    case HairStyle::Bun:
      CapPath(6, 22);
      HairFill();
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 30, _top + 8);
      cairo_curve_to(_cr, CX - 10, _top - 2, CX + 20, _top - 2, CX + 36, _top + 10);
      Stroke(_cr, _hairShade.WithAlpha(0.6), 1.6);
      return;
  }
}

}  // namespace Brimvale::AssetGen
