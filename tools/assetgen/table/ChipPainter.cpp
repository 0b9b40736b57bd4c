#include "table/ChipPainter.h"

#include <cmath>
#include <numbers>

#include "common/Drawing.h"

namespace Brimvale::AssetGen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr Color WHITE = Color::Hex(0xFAFAF5);
constexpr double SQUASH = 0.42;     // how flat a chip's top looks from the table player's seat
constexpr double THICKNESS = 0.22;  // chip height as a fraction of its radius

}  // namespace

void ChipPainter::TopView(cairo_t* cr, double cx, double cy, double radius, Color base) {
  // Shadow, body, edge inserts, inner ring, centre inlay.
  cairo_new_path(cr);
  cairo_arc(cr, cx + radius * 0.05, cy + radius * 0.08, radius, 0, 2 * PI);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.3));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radius * 0.96, 0, 2 * PI);
  Drawing::SetRadialGradient(cr, cx - radius * 0.3, cy - radius * 0.3, radius * 0.1, radius * 1.3,
                             {{0, base.Lighter(0.25)}, {1, base.Darker(0.2)}});
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * PI / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_rectangle(cr, radius * 0.7, -radius * 0.12, radius * 0.26, radius * 0.24);
    cairo_restore(cr);
  }
  Drawing::SetColor(cr, WHITE);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radius * 0.62, 0, 2 * PI);
  Drawing::SetColor(cr, WHITE.WithAlpha(0.85));
  const double dash[] = {radius * 0.12, radius * 0.08};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, radius * 0.05);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_arc(cr, cx, cy, radius * 0.52, 0, 2 * PI);
  Drawing::SetRadialGradient(cr, cx - radius * 0.15, cy - radius * 0.15, 0, radius * 0.6,
                             {{0, base.Lighter(0.45)}, {1, base.Lighter(0.1)}});
  cairo_fill(cr);
  Drawing::Star(cr, cx, cy, radius * 0.3, radius * 0.13, 5, 0);
  Drawing::SetColor(cr, WHITE.WithAlpha(0.9));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radius * 0.96, 0, 2 * PI);
  Drawing::SetColor(cr, base.Darker(0.45));
  cairo_set_line_width(cr, radius * 0.04);
  cairo_stroke(cr);
}

void ChipPainter::Pile(cairo_t* cr, double cx, double baseY, double radius, int count, const Color* colors,
                       int colorCount) {
  const double ry = radius * SQUASH;
  const double height = radius * THICKNESS;
  Drawing::Ellipse(cr, cx + radius * 0.08, baseY + ry * 0.35, radius * 1.05, ry * 1.05);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.3));
  cairo_fill(cr);
  for (int i = 0; i < count; ++i) {
    const Color base = colors[i % colorCount];
    const double y = baseY - i * height;
    // The chip's rim: a band between two half ellipses, with white edge inserts.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - radius, y - height);
    cairo_line_to(cr, cx - radius, y);
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, radius, ry);
    cairo_arc_negative(cr, 0, 0, 1, PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + radius, y - height);
    cairo_close_path(cr);
    Drawing::SetLinearGradient(cr, cx - radius, 0, cx + radius, 0,
                               {{0, base.Darker(0.35)}, {0.35, base.Lighter(0.1)}, {1, base.Darker(0.4)}});
    cairo_fill(cr);
    for (int stripe = 0; stripe < 5; ++stripe) {
      const double a = PI * (0.12 + stripe * 0.19);
      const double x = cx + radius * std::cos(a);
      const double w = radius * 0.14 * std::sin(a);
      cairo_rectangle(cr, x - w / 2, y - height + ry * std::sin(a) * 0.98, w, height);
    }
    Drawing::SetColor(cr, WHITE.WithAlpha(0.9));
    cairo_fill(cr);
    Drawing::Ellipse(cr, cx, y - height, radius, ry);
    Drawing::SetRadialGradient(cr, cx - radius * 0.3, y - height - ry * 0.3, radius * 0.1, radius * 1.2,
                               {{0, base.Lighter(0.25)}, {1, base.Darker(0.1)}});
    cairo_fill_preserve(cr);
    Drawing::SetColor(cr, base.Darker(0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Drawing::Ellipse(cr, cx, y - height, radius * 0.6, ry * 0.6);
    Drawing::SetColor(cr, WHITE.WithAlpha(0.7));
    const double dash[] = {radius * 0.1, radius * 0.07};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, radius * 0.05);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

}  // namespace Brimvale::AssetGen
