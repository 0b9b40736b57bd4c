/*
 * Paints the icon from back to front: the felt, the chip, then two tilted cards overlapping the
 * chip's upper part. Lengths are fractions of the icon's size or of a smaller unit for the
 * picture, so one design serves every size. Card draws around the origin, so Paint first moves the
 * context to each card's place.
 */
#include "interface/AppIconPainter.h"

#include <cmath>

#include "cards/SuitSymbol.h"
#include "common/Drawing.h"

namespace Brimvale::AssetGen {

namespace {

constexpr Color FELT_LIGHT = Color::Hex(0x1E7A47);
constexpr Color FELT_DARK = Color::Hex(0x0B3D24);
constexpr Color GOLD = Color::Hex(0xE2B33C);
constexpr Color GOLD_DARK = Color::Hex(0x8C6514);
constexpr Color CARD = Color::Hex(0xFBF8EF);
constexpr Color CARD_EDGE = Color::Hex(0x9A9384);
constexpr Color CHIP_RED = Color::Hex(0xB3202A);
constexpr Color CHIP_WHITE = Color::Hex(0xF2EEE4);

// One card of unit height centred on the origin, turned by an angle, with a big pip.
void Card(cairo_t* cr, double unit, double angle, SheetSuit suit) {
  const double width = 0.42 * unit, height = 0.6 * unit;
  cairo_save(cr);
  cairo_rotate(cr, angle);
  Drawing::RoundedRectangle(cr, -width / 2, -height / 2, width, height, 0.05 * unit);
  Drawing::FillAndStroke(cr, CARD, CARD_EDGE, 0.008 * unit);
  SuitSymbol::Paint(cr, suit, 0, 0.02 * unit, 0.26 * unit);
  cairo_restore(cr);
}

void Chip(cairo_t* cr, double cx, double cy, double radius) {
  Drawing::Ellipse(cr, cx, cy, radius, radius);
  Drawing::FillAndStroke(cr, CHIP_RED, GOLD_DARK, 0.06 * radius);
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The spots end at 0.96 of the radius, just inside the rim line, which is 0.06 wide and so
    // reaches in to 0.97.
    cairo_rectangle(cr, 0.72 * radius, -0.11 * radius, 0.24 * radius, 0.22 * radius);
    Drawing::SetColor(cr, CHIP_WHITE);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Drawing::Ellipse(cr, cx, cy, 0.6 * radius, 0.6 * radius);
  Drawing::Stroke(cr, CHIP_WHITE, 0.05 * radius);
}

}  // namespace

void AppIconPainter::Paint(cairo_t* cr, int size, bool maskable) {
  const double s = size;
  if (maskable) {
    cairo_rectangle(cr, 0, 0, s, s);
  } else {
    Drawing::RoundedRectangle(cr, 0.02 * s, 0.02 * s, 0.96 * s, 0.96 * s, 0.2 * s);
  }
  Drawing::SetRadialGradient(cr, 0.5 * s, 0.42 * s, 0, 0.7 * s, {{0, FELT_LIGHT}, {1, FELT_DARK}});
  // The path is kept for the gold rim. The maskable icon has no rim and drops the path, or the
  // chip's fill would colour the whole square as well.
  cairo_fill_preserve(cr);
  if (!maskable)
    Drawing::Stroke(cr, GOLD, 0.03 * s);
  else
    cairo_new_path(cr);

  // Launchers keep the centre circle of a maskable icon (80% of its side): the picture fits in it.
  const double unit = maskable ? 0.68 * s : 0.84 * s;
  // The cards' outer corners lie about 0.47 unit from the icon's centre: 0.68 × 0.47 is 0.32 of
  // the side, within the circle's radius of 0.4.
  Chip(cr, 0.5 * s, 0.5 * s + 0.2 * unit, 0.2 * unit);
  cairo_save(cr);
  cairo_translate(cr, 0.5 * s, 0.5 * s - 0.04 * unit);
  cairo_translate(cr, -0.1 * unit, 0);
  Card(cr, unit, -0.22, SheetSuit::Spades);
  cairo_translate(cr, 0.2 * unit, 0);
  Card(cr, unit, 0.22, SheetSuit::Hearts);
  cairo_restore(cr);
}

}  // namespace Brimvale::AssetGen
