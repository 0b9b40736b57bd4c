/*
 * Draws three card-back designs in layers, from a pattern over the whole panel to a medallion at
 * its centre, so the order of the calls decides what stays visible. Most colours are shades of the
 * panel's base colour, with white and gold on top. Cairo empties the path after a plain fill or
 * stroke, and the steps rely on that to start a new shape. Several shapes run past the panel's
 * edges, and no clip is set here.
 */
#include "backs/GeometricBacks.h"

#include <cmath>
#include <numbers>

#include "common/Drawing.h"

namespace Brimvale::AssetGen::GeometricBacks {

namespace {

constexpr double PI = std::numbers::pi;

// A spirograph rosette: ellipses turned evenly about a centre.
void Rosette(cairo_t* cr, double cx, double cy, double radius, double flatness, int loops, Color color, double width) {
  // Half a turn is enough, because an ellipse looks the same after 180 degrees: with 6 loops the
  // angles are 0, 30, 60, 90, 120 and 150.
  for (int i = 0; i < loops; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * PI / loops);
    cairo_scale(cr, radius, radius * flatness);
    // Without a new sub-path, cairo would join the end of the last ellipse to the start of this
    // one with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    // Restoring drops the scale but keeps the path. The stroke below therefore has an even width
    // instead of being squashed along with the ellipse.
    cairo_restore(cr);
  }
  Drawing::SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

void Argyle(cairo_t* cr, const BackPanel& panel) {
  const double w = 36;
  const double h = 50;
  const Color dark = panel.Base.Darker(0.22);
  panel.Tile(w, h / 2, true, [&](double x, double y, int row, int) {
    // Diamonds are filled one at a time because the colour changes with the row.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - h / 2);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x, y + h / 2);
    cairo_line_to(cr, x - w / 2, y);
    cairo_close_path(cr);
    Drawing::SetColor(cr, row % 2 == 0 ? panel.Base : dark);
    cairo_fill(cr);
  });
  // Fine white diagonals through the diamonds' centres.
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  panel.Tile(w, h, false, [&](double x, double y, int, int) {
    cairo_move_to(cr, x - w, y - h);
    cairo_line_to(cr, x + w, y + h);
    cairo_move_to(cr, x + w, y - h);
    cairo_line_to(cr, x - w, y + h);
  });
  // One stroke covers the lines of all tiles, so the 0.55 alpha is applied once even where they
  // overlap.
  Drawing::SetColor(cr, Color::Hex(0xFFFFFF, 0.55));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // The dash pattern is context state, so it must be switched off or the lozenge and rosette would
  // be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);

  // A framed lozenge in the middle.
  const double cx = panel.CentreX();
  const double cy = panel.CentreY();
  for (int ring = 0; ring < 3; ++ring) {
    // The scale goes 1, 0.86, 0.72, giving half-heights of 92, about 79 and about 66: a thick dark
    // frame, a thin white line and a filled core.
    const double s = 1.0 - ring * 0.14;
    cairo_move_to(cr, cx, cy - 92 * s);
    cairo_line_to(cr, cx + 64 * s, cy);
    cairo_line_to(cr, cx, cy + 92 * s);
    cairo_line_to(cr, cx - 64 * s, cy);
    cairo_close_path(cr);
    Drawing::SetColor(cr, ring == 1 ? Color::Hex(0xFFFFFF) : panel.Base.Darker(0.4));
    if (ring == 2) {
      cairo_fill(cr);
    } else {
      cairo_set_line_width(cr, ring == 0 ? 6 : 2);
      cairo_stroke(cr);
    }
  }
  Rosette(cr, cx, cy, 40, 0.3, 6, Color::Hex(0xFFFFFF, 0.9), 1.4);
  Drawing::Ellipse(cr, cx, cy, 7, 7);
  Drawing::SetColor(cr, Color::Hex(0xFFFFFF));
  cairo_fill(cr);
}

void Guilloche(cairo_t* cr, const BackPanel& panel) {
  const Color line = panel.Base.Lighter(0.35);
  // Waves of fine lines across the whole panel, like banknote engraving.
  for (double y = panel.Y - 10; y < panel.Y + panel.Height + 10; y += 7) {
    for (double x = panel.X - 5; x <= panel.X + panel.Width + 5; x += 2) {
      // Lines lie 7 apart and swing 3.2 either way, so two neighbours can never cross (6.4 is less
      // than 7). The y term shifts the phase a little from line to line.
      const double wave = 3.2 * std::sin((x - panel.CentreX()) / 11.0 + y / 23.0);
      // The exact comparison holds on the first sample because x was set from the same expression;
      // it starts a new line for every y.
      if (x == panel.X - 5)
        cairo_move_to(cr, x, y + wave);
      else
        cairo_line_to(cr, x, y + wave);
    }
  }
  Drawing::SetColor(cr, line.WithAlpha(0.55));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);

  const double cx = panel.CentreX();
  const double cy = panel.CentreY();
  // The disc hides the waves behind the medallion. The rosettes then go from large to small, so
  // the finer ones lie on top.
  cairo_arc(cr, cx, cy, 86, 0, 2 * PI);
  Drawing::SetColor(cr, panel.Base.Darker(0.25));
  cairo_fill(cr);
  Rosette(cr, cx, cy, 82, 0.22, 18, Color::Hex(0xFFFFFF, 0.8), 0.9);
  Rosette(cr, cx, cy, 56, 0.4, 12, Color::Hex(0xF1D27A, 0.9), 1.0);
  Rosette(cr, cx, cy, 28, 0.5, 8, Color::Hex(0xFFFFFF), 1.1);
  cairo_arc(cr, cx, cy, 86, 0, 2 * PI);
  Drawing::SetColor(cr, Color::Hex(0xF1D27A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Quarter rosettes tucked into the four corners.
  for (double sx : {0.0, 1.0})
    for (double sy : {0.0, 1.0}) {
      // A factor of 0 or 1 picks the near or far edge. Whole rosettes are drawn around the corner,
      // and a quarter of each falls inside the panel.
      const double x = panel.X + sx * panel.Width;
      const double y = panel.Y + sy * panel.Height;
      Rosette(cr, x, y, 58, 0.3, 10, Color::Hex(0xFFFFFF, 0.75), 0.9);
      cairo_arc(cr, x, y, 60, 0, 2 * PI);
      Drawing::SetColor(cr, Color::Hex(0xF1D27A));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
}

void Sunburst(cairo_t* cr, const BackPanel& panel) {
  const double cx = panel.CentreX();
  const double cy = panel.CentreY();
  const Color gold = Color::Hex(0xE2B33C);
  const int rays = 36;
  for (int i = 0; i < rays; ++i) {
    const double a0 = i * 2 * PI / rays;
    // Each ray fills half of its 10 degree step: ray 0 spans 0 to 5 degrees, and the next starts
    // at 10.
    const double a1 = (i + 0.5) * 2 * PI / rays;
    Drawing::Triangle(cr, cx, cy, cx + 400 * std::cos(a0), cy + 400 * std::sin(a0), cx + 400 * std::cos(a1),
                      cy + 400 * std::sin(a1));
  }
  Drawing::SetColor(cr, panel.Base.Lighter(0.12));
  cairo_fill(cr);

  // Art-deco fans at both ends.
  for (double end : {-1.0, 1.0}) {
    const double y = cy + end * (panel.Height / 2);
    // Largest circle first, with radii 44, 33, 22 and 11; the other way round, the biggest would
    // cover the rest.
    for (int ring = 4; ring >= 1; --ring) {
      cairo_arc(cr, cx, y, ring * 11.0, 0, 2 * PI);
      Drawing::SetColor(cr, ring % 2 == 0 ? panel.Base.Darker(0.2) : gold);
      cairo_fill(cr);
    }
  }
  for (int ring = 0; ring < 4; ++ring) {
    cairo_arc(cr, cx, cy, 84 - ring * 14.0, 0, 2 * PI);
    Drawing::SetColor(cr, ring % 2 == 0 ? gold : panel.Base.Darker(0.25));
    cairo_fill(cr);
  }
  Drawing::Star(cr, cx, cy, 40, 16, 8, 0);
  Drawing::SetColor(cr, Color::Hex(0xFFF3C4));
  cairo_fill(cr);
  // PI / 8 is half the 45 degree step between eight points, which puts the small star's points
  // between those of the large one.
  Drawing::Star(cr, cx, cy, 20, 9, 8, PI / 8);
  Drawing::SetColor(cr, gold.Darker(0.2));
  cairo_fill(cr);
}

}  // namespace Brimvale::AssetGen::GeometricBacks
