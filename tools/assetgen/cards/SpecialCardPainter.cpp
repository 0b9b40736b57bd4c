/*
 * Draws the joker in a coloured and a grey version, and a blank card with only a thin frame.
 * PaintJoker picks one JesterColors set and hands it to the ruff and the cap, while the face keeps
 * its own fixed colours in both versions. These figure helpers place their parts relative to a
 * given centre; JokerIndex uses fixed coordinates instead. Parts are painted back to front, so the
 * order of calls decides what covers what.
 */
#include "cards/SpecialCardPainter.h"

#include <cmath>
#include <numbers>

#include "cards/CardStock.h"
#include "cards/FigureInk.h"
#include "common/Drawing.h"
#include "common/FontLibrary.h"

namespace Brimvale::AssetGen {

namespace {

using FigureInk::INK;
using FigureInk::SKIN;
using FigureInk::WHITE;

// Filled by position in PaintJoker, so the field order matters. Bells also colours the headband,
// the ruff's bobbles and the burst behind the figure.
struct JesterColors {
  Color First;
  Color Second;
  Color Bells;
  Color Lettering;
};

void Shape(cairo_t* cr, Color fill) { Drawing::FillAndStroke(cr, fill, INK, 1.8); }

void JokerIndex(cairo_t* cr, Color color) {
  Drawing::SetColor(cr, color);
  const char* letters[] = {"J", "O", "K", "E", "R"};
  for (int i = 0; i < 5; ++i) Text::DrawCentered(cr, Typeface::SerifBold, 21, letters[i], 24, 26 + i * 22);
  Drawing::Star(cr, 24, 26 + 5 * 22 + 2, 9, 4, 5, 0);
  cairo_fill(cr);
}

void JesterCap(cairo_t* cr, double cx, double top, const JesterColors& colors) {
  // Three floppy points, each ending in a bell.
  const double baseY = top + 64;
  struct Point {
    double TipX, TipY, C1X, C1Y;
    Color Fill;
  };
  const Point points[] = {
      {cx - 66, top + 36, cx - 54, top - 6, colors.First},
      {cx + 66, top + 36, cx + 54, top - 6, colors.First},
      {cx, top - 4, cx - 10, top + 20, colors.Second},
  };
  for (const Point& point : points) {
    // The middle tip lies exactly at cx, so side is 0 and the offsets scaled by it vanish; the
    // outer points get -1 or 1 and lean opposite ways.
    const double side = point.TipX < cx ? -1 : point.TipX > cx ? 1 : 0;
    cairo_move_to(cr, cx - 30 + (side > 0 ? 28 : 0), baseY);
    cairo_curve_to(cr, point.C1X, point.C1Y, point.TipX - side * 10, point.TipY - 16, point.TipX, point.TipY);
    cairo_curve_to(cr, point.TipX - side * 14, point.TipY - 2, point.C1X + side * 18, point.C1Y + 30,
                   cx + 2 +
                       (side < 0    ? -28
                        : side == 0 ? 22
                                    : 30),
                   baseY);
    cairo_close_path(cr);
    Shape(cr, point.Fill);
  }
  for (const Point& point : points) {
    Drawing::Ellipse(cr, point.TipX, point.TipY + 5, 8, 8);
    Shape(cr, colors.Bells);
    cairo_move_to(cr, point.TipX - 3, point.TipY + 8);
    cairo_line_to(cr, point.TipX + 3, point.TipY + 8);
    Drawing::Stroke(cr, INK, 1.4);
  }
  // The band around the head.
  Drawing::RoundedRectangle(cr, cx - 38, baseY - 6, 76, 14, 6);
  Shape(cr, colors.Bells);
  for (int i = -2; i <= 2; ++i) {
    Drawing::RegularPolygon(cr, cx + i * 14, baseY + 1, 4, 4, 0);
    // In C++ -1 % 2 is -1, not 1, but the test against 0 still alternates: First at -2, 0 and 2,
    // Second at -1 and 1.
    Drawing::SetColor(cr, i % 2 == 0 ? colors.First : colors.Second);
    cairo_fill(cr);
  }
}

void JesterFace(cairo_t* cr, double cx, double cy) {
  Drawing::Ellipse(cr, cx, cy, 30, 34);
  Shape(cr, SKIN);
  for (double side : {-1.0, 1.0}) {
    Drawing::Ellipse(cr, cx + side * 17, cy + 10, 7, 5);
    Drawing::SetColor(cr, Color::Hex(0xE8705F, 0.55));
    cairo_fill(cr);
    // Laughing eyes: closed arcs.
    cairo_new_sub_path(cr);
    // y grows downwards, so running from -0.3 back to -pi + 0.3 passes over the top and each eye
    // arches upwards.
    cairo_arc_negative(cr, cx + side * 11, cy - 2, 6, -0.3, -std::numbers::pi + 0.3);
    Drawing::Stroke(cr, INK, 2.4);
    cairo_move_to(cr, cx + side * 5, cy - 15);
    cairo_curve_to(cr, cx + side * 9, cy - 19, cx + side * 15, cy - 19, cx + side * 19, cy - 14);
    Drawing::Stroke(cr, INK, 2);
  }
  // A round red nose and a wide grin.
  Drawing::Ellipse(cr, cx, cy + 6, 6, 5.5);
  Shape(cr, Color::Hex(0xD83A3A));
  cairo_move_to(cr, cx - 16, cy + 15);
  cairo_curve_to(cr, cx - 8, cy + 28, cx + 8, cy + 28, cx + 16, cy + 15);
  cairo_curve_to(cr, cx + 8, cy + 20, cx - 8, cy + 20, cx - 16, cy + 15);
  cairo_close_path(cr);
  Shape(cr, Color::Hex(0x8E1F2B));
}

void JesterRuff(cairo_t* cr, double cx, double y, const JesterColors& colors) {
  // Collar of alternating points with bobbles.
  for (int i = -3; i <= 3; ++i) {
    const double x = cx + i * 17;
    // Points shrink from 26 deep in the middle to 17 at both ends. They are 22 wide but 17 apart,
    // so neighbours overlap by 5.
    const double drop = 26 - std::abs(i) * 3;
    Drawing::Triangle(cr, x - 11, y, x, y + drop, x + 11, y);
    Shape(cr, (i + 3) % 2 == 0 ? colors.First : colors.Second);
    Drawing::Ellipse(cr, x, y + drop + 3, 3.5, 3.5);
    Shape(cr, colors.Bells);
  }
}

}  // namespace

void SpecialCardPainter::PaintJoker(cairo_t* cr, bool coloured) {
  const JesterColors colors =
      coloured ? JesterColors{Color::Hex(0xC8102E), Color::Hex(0x2B4E9E), Color::Hex(0xE2B33C), Color::Hex(0xC8102E)}
               : JesterColors{Color::Hex(0x2A2A30), Color::Hex(0xF2F0EA), Color::Hex(0xA8A8AE), Color::Hex(0x1B1A1F)};
  CardStock::PaintFace(cr);
  const double cx = CardStock::WIDTH / 2.0;

  // A soft star burst behind the jester.
  cairo_new_path(cr);
  Drawing::Star(cr, cx, 150, 96, 40, 12, 0);
  // Both stops share the bell colour and only alpha falls, reaching 0 at radius 96, so the burst
  // fades out softly.
  Drawing::SetRadialGradient(cr, cx, 150, 10, 96,
                             {{0, colors.Bells.WithAlpha(0.35)}, {1, colors.Bells.WithAlpha(0.0)}});
  cairo_fill(cr);

  JesterRuff(cr, cx, 186, colors);
  JesterFace(cr, cx, 150);
  // The cap's base is at 52 + 64 = 116, the very top of the face (150 - 34). It must follow the
  // face so that its band, from 110 to 124, covers the brow.
  JesterCap(cr, cx, 52, colors);

  Drawing::SetColor(cr, colors.Lettering);
  Text::DrawCentered(cr, Typeface::SerifBold, 40, "JOKER", cx, 262);
  CardStock::Twice(cr, [&] { JokerIndex(cr, colors.Lettering); });
}

void SpecialCardPainter::PaintEmpty(cairo_t* cr) {
  CardStock::PaintFace(cr);
  cairo_new_path(cr);
  // Inset by 12 on all four sides, hence 24 off the width and height.
  Drawing::RoundedRectangle(cr, 12, 12, CardStock::WIDTH - 24, CardStock::HEIGHT - 24, 10);
  Drawing::SetColor(cr, Color::Hex(0xD8D3C6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace Brimvale::AssetGen
