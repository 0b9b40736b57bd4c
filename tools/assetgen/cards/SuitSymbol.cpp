/*
 * Builds the suit shapes as cairo paths around the origin, about one unit across, then scales,
 * turns and moves them into place. Path only adds the outline; Fill and Paint start a new path,
 * call Path and fill the result, Fill with a given colour and Paint with a gradient made from
 * ColorOf. A thread-local flag, set by FourColours, changes what ColorOf returns and so what Paint
 * draws.
 */
#include "cards/SuitSymbol.h"

#include <numbers>

#include "common/Drawing.h"

namespace Brimvale::AssetGen {

namespace {

void HeartShape(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.50);
  cairo_curve_to(cr, -0.10, 0.36, -0.50, 0.10, -0.50, -0.17);
  cairo_curve_to(cr, -0.50, -0.36, -0.37, -0.47, -0.245, -0.47);
  cairo_curve_to(cr, -0.11, -0.47, -0.025, -0.38, 0, -0.27);
  cairo_curve_to(cr, 0.025, -0.38, 0.11, -0.47, 0.245, -0.47);
  cairo_curve_to(cr, 0.37, -0.47, 0.50, -0.36, 0.50, -0.17);
  cairo_curve_to(cr, 0.50, 0.10, 0.10, 0.36, 0, 0.50);
  cairo_close_path(cr);
}

void SpadeShape(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.52);
  cairo_curve_to(cr, 0.10, -0.34, 0.50, -0.13, 0.50, 0.11);
  cairo_curve_to(cr, 0.50, 0.29, 0.37, 0.39, 0.245, 0.39);
  cairo_curve_to(cr, 0.14, 0.39, 0.06, 0.33, 0.03, 0.27);
  cairo_curve_to(cr, 0.04, 0.40, 0.10, 0.49, 0.21, 0.54);
  cairo_line_to(cr, -0.21, 0.54);
  cairo_curve_to(cr, -0.10, 0.49, -0.04, 0.40, -0.03, 0.27);
  cairo_curve_to(cr, -0.06, 0.33, -0.14, 0.39, -0.245, 0.39);
  cairo_curve_to(cr, -0.37, 0.39, -0.50, 0.29, -0.50, 0.11);
  cairo_curve_to(cr, -0.50, -0.13, -0.10, -0.34, 0, -0.52);
  cairo_close_path(cr);
}

void DiamondShape(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.54);
  cairo_curve_to(cr, 0.13, -0.33, 0.27, -0.15, 0.42, 0);
  cairo_curve_to(cr, 0.27, 0.15, 0.13, 0.33, 0, 0.54);
  cairo_curve_to(cr, -0.13, 0.33, -0.27, 0.15, -0.42, 0);
  cairo_curve_to(cr, -0.27, -0.15, -0.13, -0.33, 0, -0.54);
  cairo_close_path(cr);
}

void ClubShape(cairo_t* cr) {
  // Three leaves and a stem, all wound the same way so the fill is their union.
  const double leaf = 0.235;
  const double full = 2 * std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.265, leaf, 0, full);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.265, 0.10, leaf, 0, full);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.265, 0.10, leaf, 0, full);
  cairo_close_path(cr);
  // The lower leaves end 0.06 apart (0.53 between centres, radius 0.235); this triangle and the
  // stem close the gap.
  Drawing::Triangle(cr, 0, -0.2, 0.2, 0.1, -0.2, 0.1);
  cairo_move_to(cr, 0.035, 0.05);
  cairo_curve_to(cr, 0.045, 0.30, 0.09, 0.47, 0.21, 0.54);
  cairo_line_to(cr, -0.21, 0.54);
  cairo_curve_to(cr, -0.09, 0.47, -0.045, 0.30, -0.035, 0.05);
  cairo_close_path(cr);
}

}  // namespace

namespace {
thread_local bool fourColours = false;
}

SuitSymbol::FourColours::FourColours() { fourColours = true; }

SuitSymbol::FourColours::~FourColours() { fourColours = false; }

Color SuitSymbol::ColorOf(SheetSuit suit) {
  if (fourColours && suit == SheetSuit::Diamonds) return BLUE;
  if (fourColours && suit == SheetSuit::Clubs) return GREEN;
  return IsRed(suit) ? RED : BLACK;
}

bool SuitSymbol::IsRed(SheetSuit suit) { return suit == SheetSuit::Diamonds || suit == SheetSuit::Hearts; }

void SuitSymbol::UnitPath(cairo_t* cr, SheetSuit suit) {
  switch (suit) {
    case SheetSuit::Spades: SpadeShape(cr); break;
    case SheetSuit::Diamonds: DiamondShape(cr); break;
    case SheetSuit::Hearts: HeartShape(cr); break;
    case SheetSuit::Clubs: ClubShape(cr); break;
  }
}

void SuitSymbol::Path(cairo_t* cr, SheetSuit suit, double cx, double cy, double size, bool upsideDown) {
  cairo_save(cr);
  // cairo applies the last transform first: scale, turn about the shape's own centre, then move.
  // With size 20 at (100, 50), the heart's tip (0, 0.50) lands at (100, 60), or at (100, 40)
  // upside down.
  cairo_translate(cr, cx, cy);
  if (upsideDown) cairo_rotate(cr, std::numbers::pi);
  cairo_scale(cr, size, size);
  UnitPath(cr, suit);
  // The path is not part of the saved state, so the outline stays while the caller's transform
  // comes back.
  cairo_restore(cr);
}

void SuitSymbol::Fill(cairo_t* cr, SheetSuit suit, double cx, double cy, double size, Color color, bool upsideDown) {
  cairo_new_path(cr);
  Path(cr, suit, cx, cy, size, upsideDown);
  Drawing::SetColor(cr, color);
  // The club's parts overlap, and the even-odd rule would leave holes there. The winding rule
  // stays set on cr afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

void SuitSymbol::Paint(cairo_t* cr, SheetSuit suit, double cx, double cy, double size, bool upsideDown) {
  const Color base = ColorOf(suit);
  cairo_new_path(cr);
  Path(cr, suit, cx, cy, size, upsideDown);
  // Path has already restored the transform, so the gradient is flipped by hand to keep the
  // highlight at the shape's own top. With size 20 at cy 50 it runs from 40 to 60, or from 60 to
  // 40 upside down.
  const double light = upsideDown ? 0.5 : -0.5;
  Drawing::SetLinearGradient(cr, cx, cy + light * size, cx, cy - light * size,
                             {{0, base.Lighter(0.18)}, {0.55, base}, {1, base.Darker(0.12)}});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

}  // namespace Brimvale::AssetGen
