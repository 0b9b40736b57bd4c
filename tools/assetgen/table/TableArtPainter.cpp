#include "table/TableArtPainter.h"

#include <cmath>
#include <numbers>

#include "common/Canvas.h"
#include "common/Drawing.h"
#include "common/FontLibrary.h"
#include "common/SeededRandom.h"
#include "table/ChipPainter.h"

namespace Brimvale::AssetGen {

namespace {

constexpr double PI = std::numbers::pi;

// The oval of the table: the rail's outer edge spans x 140..1140 and y 90..640.
constexpr double TABLE_CX = 640;
constexpr double TABLE_CY = 365;
constexpr double RAIL_RX = 500;
constexpr double RAIL_RY = 275;
constexpr double RAIL_WIDTH = 44;
constexpr double TRIM_WIDTH = 7;

void Room(cairo_t* cr) {
  const int w = TableArtPainter::TABLE_WIDTH;
  const int h = TableArtPainter::TABLE_HEIGHT;
  // Dark wooden floorboards under a warm light.
  SeededRandom random("Table floorboards");
  const double board = 64;
  for (int i = 0; i * board < w; ++i) {
    const double tint = random.Range(-0.06, 0.06);
    cairo_rectangle(cr, i * board, 0, board, h);
    const Color wood = Color::Hex(0x4A2C1A).Mixed(Color::Hex(0x6A4028), 0.5 + tint * 4);
    Drawing::SetLinearGradient(cr, i * board, 0, (i + 1) * board, 0,
                               {{0, wood.Darker(0.15)}, {0.5, wood}, {1, wood.Darker(0.2)}});
    cairo_fill(cr);
    for (int grain = 0; grain < 6; ++grain) {
      const double x = i * board + random.Range(6, board - 6);
      cairo_move_to(cr, x, 0);
      for (double y = 0; y <= h; y += 24) cairo_line_to(cr, x + 2.5 * std::sin(y / 90.0 + grain), y);
    }
    Drawing::SetColor(cr, Color::Hex(0x2A160C, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, i * board + 0.5, 0);
    cairo_line_to(cr, i * board + 0.5, h);
    Drawing::SetColor(cr, Color::Hex(0x1A0D06, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Light falls on the table and fades towards the corners.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* light = cairo_pattern_create_radial(TABLE_CX, TABLE_CY, 120, TABLE_CX, TABLE_CY, 820);
  cairo_pattern_add_color_stop_rgba(light, 0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.82);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

void TableShadow(cairo_t* cr) {
  for (int i = 12; i >= 1; --i) {
    Drawing::Ellipse(cr, TABLE_CX, TABLE_CY + 18, RAIL_RX + i * 3.0, RAIL_RY + i * 3.0);
    Drawing::SetColor(cr, Color::Hex(0x000000, 0.07));
    cairo_fill(cr);
  }
}

void Rail(cairo_t* cr) {
  // Padded leather: a dark ring with a soft highlight along its crown.
  Drawing::Ellipse(cr, TABLE_CX, TABLE_CY, RAIL_RX, RAIL_RY);
  Drawing::SetColor(cr, Color::Hex(0x24140C));
  cairo_fill(cr);
  const int steps = 14;
  for (int i = 0; i < steps; ++i) {
    const double t = i / double(steps - 1);
    const double inset = RAIL_WIDTH * (0.1 + 0.8 * t);
    const double glow = std::sin(t * PI);
    Drawing::Ellipse(cr, TABLE_CX, TABLE_CY, RAIL_RX - inset, RAIL_RY - inset);
    Drawing::SetColor(cr, Color::Hex(0x5A3420).Mixed(Color::Hex(0x8A5636), glow * 0.6).WithAlpha(0.22 + 0.2 * glow));
    cairo_set_line_width(cr, RAIL_WIDTH / steps + 2);
    cairo_stroke(cr);
  }
  // A light from above catches the top of the rail.
  cairo_save(cr);
  Drawing::Ellipse(cr, TABLE_CX, TABLE_CY, RAIL_RX - RAIL_WIDTH * 0.45, RAIL_RY - RAIL_WIDTH * 0.45);
  Drawing::SetLinearGradient(
      cr, 0, TABLE_CY - RAIL_RY, 0, TABLE_CY + RAIL_RY,
      {{0, Color::Hex(0xFFE2C0, 0.35)}, {0.45, Color::Hex(0xFFE2C0, 0.0)}, {1, Color::Hex(0xFFE2C0, 0.12)}});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Stitching along the rail.
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  for (double inset : {5.0, RAIL_WIDTH - 5}) {
    Drawing::Ellipse(cr, TABLE_CX, TABLE_CY, RAIL_RX - inset, RAIL_RY - inset);
    Drawing::SetColor(cr, Color::Hex(0xC9A27A, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  // The wooden trim between the rail and the felt.
  const double trimOuter = RAIL_WIDTH;
  Drawing::Ellipse(cr, TABLE_CX, TABLE_CY, RAIL_RX - trimOuter, RAIL_RY - trimOuter);
  Drawing::SetLinearGradient(cr, 0, TABLE_CY - RAIL_RY, 0, TABLE_CY + RAIL_RY,
                             {{0, Color::Hex(0xC08A4E)}, {0.5, Color::Hex(0x8A5A2E)}, {1, Color::Hex(0x6A4020)}});
  cairo_fill(cr);
  Drawing::Ellipse(cr, TABLE_CX, TABLE_CY, RAIL_RX - trimOuter - 2, RAIL_RY - trimOuter - 2);
  Drawing::SetColor(cr, Color::Hex(0xE8C77A, 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Felt(cairo_t* cr) {
  const double inset = RAIL_WIDTH + TRIM_WIDTH;
  Canvas felt(TableArtPainter::TABLE_WIDTH, TableArtPainter::TABLE_HEIGHT);
  cairo_t* fc = felt.Context();
  Drawing::Ellipse(fc, TABLE_CX, TABLE_CY, RAIL_RX - inset, RAIL_RY - inset);
  Drawing::SetRadialGradient(fc, TABLE_CX, TABLE_CY - 30, 40, RAIL_RX,
                             {{0, Color::Hex(0x2F9A57)}, {0.6, Color::Hex(0x217A43)}, {1, Color::Hex(0x12502A)}});
  cairo_fill(fc);
  Drawing::AddGrain(felt.Surface(), 0xFE17ULL, 0.06);
  // The rail's shadow on the felt's edge.
  for (int i = 0; i < 10; ++i) {
    Drawing::Ellipse(fc, TABLE_CX, TABLE_CY, RAIL_RX - inset - i * 2.0, RAIL_RY - inset - i * 2.0);
    Drawing::SetColor(fc, Color::Hex(0x000000, 0.06));
    cairo_set_line_width(fc, 3);
    cairo_stroke(fc);
  }
  // A betting line that keeps clear of the board in the middle.
  Drawing::Ellipse(fc, TABLE_CX, TABLE_CY, RAIL_RX - inset - 62, RAIL_RY - inset - 52);
  Drawing::SetColor(fc, Color::Hex(0xE8D9A8, 0.28));
  cairo_set_line_width(fc, 2);
  cairo_stroke(fc);
  // The house name, faint, between the board and the human's seat where no chips or cards rest.
  Drawing::SetColor(fc, Color::Hex(0x0E4424, 0.45));
  Text::DrawCentered(fc, Typeface::SansBold, 20, "B R I M V A L E", TABLE_CX, TABLE_CY + 92);
  cairo_set_source_surface(cr, felt.Surface(), 0, 0);
  cairo_paint(cr);
}

}  // namespace

void TableArtPainter::Table(cairo_t* cr) {
  Room(cr);
  TableShadow(cr);
  Rail(cr);
  Felt(cr);
}

void TableArtPainter::DealerButton(cairo_t* cr) {
  const double c = 48;
  cairo_arc(cr, c + 2, c + 4, 42, 0, 2 * PI);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.35));
  cairo_fill(cr);
  cairo_arc(cr, c, c, 42, 0, 2 * PI);
  Drawing::SetLinearGradient(cr, 0, 6, 0, 90, {{0, Color::Hex(0xFFFFFF)}, {1, Color::Hex(0xCFCFCF)}});
  cairo_fill(cr);
  cairo_arc(cr, c, c, 41, 0, 2 * PI);
  Drawing::SetColor(cr, Color::Hex(0x9A9A9A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, c, c, 33, 0, 2 * PI);
  Drawing::SetColor(cr, Color::Hex(0x222222, 0.85));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Drawing::SetColor(cr, Color::Hex(0x111111));
  Text::DrawCentered(cr, Typeface::SansBold, 46, "D", c, c);
  Drawing::Ellipse(cr, c - 12, c - 24, 18, 8);
  Drawing::SetColor(cr, Color::Hex(0xFFFFFF, 0.6));
  cairo_fill(cr);
}

void TableArtPainter::Chip(cairo_t* cr) { ChipPainter::TopView(cr, 31, 31, 29, ChipPainter::RED); }

void TableArtPainter::ChipStack(cairo_t* cr) {
  const Color back[] = {ChipPainter::BLUE, ChipPainter::BLUE, ChipPainter::BLACK};
  const Color left[] = {ChipPainter::RED, ChipPainter::RED, ChipPainter::GOLD};
  const Color right[] = {ChipPainter::GREEN, ChipPainter::BLACK};
  ChipPainter::Pile(cr, 56, 56, 22, 7, back, 3);
  ChipPainter::Pile(cr, 30, 80, 22, 5, left, 3);
  ChipPainter::Pile(cr, 66, 84, 22, 3, right, 2);
}

void TableArtPainter::Pot(cairo_t* cr) {
  const Color a[] = {ChipPainter::RED, ChipPainter::RED, ChipPainter::GOLD};
  const Color b[] = {ChipPainter::BLUE, ChipPainter::BLACK};
  const Color c[] = {ChipPainter::GREEN, ChipPainter::GREEN, ChipPainter::RED};
  const Color d[] = {ChipPainter::BLACK, ChipPainter::GOLD};
  ChipPainter::Pile(cr, 52, 62, 24, 6, b, 2);
  ChipPainter::Pile(cr, 104, 58, 24, 8, d, 2);
  ChipPainter::Pile(cr, 30, 94, 24, 4, a, 3);
  ChipPainter::Pile(cr, 80, 98, 24, 5, c, 3);
  ChipPainter::Pile(cr, 130, 96, 24, 3, a, 3);
}

void TableArtPainter::SeatPlate(cairo_t* cr) {
  Drawing::RoundedRectangle(cr, 2, 3, 216, 65, 16);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.3));
  cairo_fill(cr);
  Drawing::RoundedRectangle(cr, 1.5, 1.5, 217, 64, 16);
  Drawing::SetLinearGradient(cr, 0, 0, 0, 66, {{0, Color::Hex(0x2A2F36, 0.88)}, {1, Color::Hex(0x0E1114, 0.88)}});
  cairo_fill_preserve(cr);
  Drawing::SetColor(cr, Color::Hex(0xD9B45A, 0.85));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Drawing::RoundedRectangle(cr, 5, 5, 210, 28, 12);
  Drawing::SetLinearGradient(cr, 0, 5, 0, 33, {{0, Color::Hex(0xFFFFFF, 0.14)}, {1, Color::Hex(0xFFFFFF, 0.0)}});
  cairo_fill(cr);
  cairo_move_to(cr, 20, 35.5);
  cairo_line_to(cr, 200, 35.5);
  Drawing::SetColor(cr, Color::Hex(0xD9B45A, 0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The light round the seat whose turn it is: a bright ring in a soft halo over a faint wash, white
// so that the table tints it; the portrait covers the middle.
void TableArtPainter::TurnGlow(cairo_t* cr) {
  const double c = 96;
  Drawing::SetRadialGradient(cr, c, c, 0, 94,
                             {{0, Color::Hex(0xFFFFFF, 0.2)},
                              {0.52, Color::Hex(0xFFFFFF, 0.2)},
                              {0.62, Color::Hex(0xFFFFFF, 0.7)},
                              {0.68, Color::Hex(0xFFFFFF, 1.0)},
                              {0.78, Color::Hex(0xFFFFFF, 1.0)},
                              {0.86, Color::Hex(0xFFFFFF, 0.45)},
                              {1, Color::Hex(0xFFFFFF, 0.0)}});
  cairo_paint(cr);
}

}  // namespace Brimvale::AssetGen
