/*
 * Draws three flower card backs from a few reusable plants. Daisies and tulips repeat over the
 * panel's grid around a large central motif, while the blossom back scatters loose petals and
 * draws a branch twice, half a turn apart. Plant helpers scale nearly all their parts from one
 * size or radius, which lets the same code serve small pattern flowers and large centre ones.
 * Later shapes hide the joins of earlier ones, so the drawing order matters.
 */
#include "backs/FlowerBacks.h"

#include <cmath>
#include <numbers>

#include "common/Drawing.h"
#include "common/SeededRandom.h"

namespace Brimvale::AssetGen::FlowerBacks {

namespace {

constexpr double PI = std::numbers::pi;
constexpr Color INK = Color::Hex(0x2A1E22);

using Drawing::Stroke;

void Daisy(cairo_t* cr, double x, double y, double radius, double turn) {
  const int petals = 14;
  for (int i = 0; i < petals; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn + i * 2 * PI / petals);
    // Each petal reaches from 0.16 to 1.0 of the radius (0.58 minus and plus 0.42). The centre
    // disc of 0.3 painted later covers the inner ends.
    Drawing::Ellipse(cr, 0, -radius * 0.58, radius * 0.16, radius * 0.42);
    cairo_restore(cr);
  }
  Drawing::FillAndStroke(cr, Color::Hex(0xFFFFFF), Color::Hex(0xD8CFC0), 0.8);
  Drawing::Ellipse(cr, x, y, radius * 0.3, radius * 0.3);
  Drawing::SetRadialGradient(cr, x - radius * 0.08, y - radius * 0.08, 0, radius * 0.3,
                             {{0, Color::Hex(0xFFE066)}, {1, Color::Hex(0xE8A317)}});
  cairo_fill(cr);
}

void Tulip(cairo_t* cr, double x, double y, double size, Color petal) {
  const Color leaf = Color::Hex(0x3F8F3A);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + size * 1.4);
  Stroke(cr, leaf.Darker(0.1), size * 0.12);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x, y + size * 1.4);
    cairo_curve_to(cr, x + side * size * 0.2, y + size * 0.9, x + side * size * 0.5, y + size * 0.7,
                   x + side * size * 0.55, y + size * 0.5);
    cairo_curve_to(cr, x + side * size * 0.5, y + size * 0.9, x + side * size * 0.3, y + size * 1.2, x, y + size * 1.4);
    cairo_close_path(cr);
    Drawing::SetColor(cr, leaf);
    cairo_fill(cr);
  }
  // A cup of three petals.
  cairo_move_to(cr, x - size * 0.42, y - size * 0.55);
  cairo_line_to(cr, x - size * 0.2, y - size * 0.3);
  cairo_line_to(cr, x, y - size * 0.62);
  cairo_line_to(cr, x + size * 0.2, y - size * 0.3);
  cairo_line_to(cr, x + size * 0.42, y - size * 0.55);
  cairo_curve_to(cr, x + size * 0.46, y - size * 0.1, x + size * 0.3, y + size * 0.1, x, y + size * 0.1);
  cairo_curve_to(cr, x - size * 0.3, y + size * 0.1, x - size * 0.46, y - size * 0.1, x - size * 0.42, y - size * 0.55);
  cairo_close_path(cr);
  Drawing::SetLinearGradient(cr, x - size * 0.4, 0, x + size * 0.4, 0,
                             {{0, petal.Darker(0.15)}, {0.45, petal.Lighter(0.15)}, {1, petal.Darker(0.2)}});
  cairo_fill_preserve(cr);
  Stroke(cr, petal.Darker(0.4), 1);
}

void Blossom(cairo_t* cr, double x, double y, double radius, double turn, Color petal) {
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn + i * 2 * PI / 5);
    // A rounded petal with a notch at its tip.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, radius * 0.55, -radius * 0.25, radius * 0.5, -radius * 0.95, radius * 0.12, -radius);
    // The tip dips from 1.0 to 0.86 of the radius between two corners, which makes the notch.
    cairo_line_to(cr, 0, -radius * 0.86);
    cairo_line_to(cr, -radius * 0.12, -radius);
    cairo_curve_to(cr, -radius * 0.5, -radius * 0.95, -radius * 0.55, -radius * 0.25, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
  // Set after the petal transforms are undone, because the gradient's centre is given in the
  // caller's coordinates.
  Drawing::SetRadialGradient(cr, x, y, 0, radius, {{0, petal.Darker(0.15)}, {0.35, petal}, {1, petal.Lighter(0.35)}});
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    // Half a petal step, PI / 5, puts the stamens between the petals. Angles count from straight
    // up, hence sin for x and minus cos for y, matching the rotation used for the petals.
    const double a = turn + PI / 5 + i * 2 * PI / 5;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + radius * 0.42 * std::sin(a), y - radius * 0.42 * std::cos(a));
  }
  Stroke(cr, Color::Hex(0xB0305A), 1);
  for (int i = 0; i < 5; ++i) {
    const double a = turn + PI / 5 + i * 2 * PI / 5;
    Drawing::Ellipse(cr, x + radius * 0.45 * std::sin(a), y - radius * 0.45 * std::cos(a), 1.6, 1.6);
  }
  Drawing::SetColor(cr, Color::Hex(0xFFD54F));
  cairo_fill(cr);
}

// The bend pushes the two control points sideways in opposite directions, giving an S shape; 0
// gives a straight line. From (-130, -180) to (0, 0) with bend 30, they fall at (-61, -126) and
// (-69, -54).
void Branch(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3 + bend, y0 + (y1 - y0) * 0.3, x0 + (x1 - x0) * 0.7 - bend,
                 y0 + (y1 - y0) * 0.7, x1, y1);
  Stroke(cr, Color::Hex(0x4A2A22), width);
}

}  // namespace

void Daisies(cairo_t* cr, const BackPanel& panel) {
  panel.Tile(34, 30, true, [&](double x, double y, int row, int column) {
    // Half of the 34 step puts the dot midway between two daisies. It spans 14 to 20, inside the
    // gap from 13 to 21 left by petals of radius 13.
    Drawing::Ellipse(cr, x + 17, y, 3, 3);
    Drawing::SetColor(cr, panel.Base.Lighter((row + column) % 2 == 0 ? 0.3 : 0.18));
    cairo_fill(cr);
    Daisy(cr, x, y, 13, (row * 3 + column) * 0.4);
  });
  cairo_arc(cr, panel.CentreX(), panel.CentreY(), 64, 0, 2 * PI);
  Drawing::SetColor(cr, panel.Base.Darker(0.25));
  cairo_fill(cr);
  Daisy(cr, panel.CentreX(), panel.CentreY(), 58, 0);
}

void Tulips(cairo_t* cr, const BackPanel& panel) {
  const Color petals[] = {Color::Hex(0xD7263D), Color::Hex(0xF5B700), Color::Hex(0xE2558F)};
  // Rows of tulips, the lower half upside down so the card reads the same either way.
  panel.Tile(40, 56, true, [&](double x, double y, int row, int column) {
    // The second + 3 and % 3 keep the index valid for negative cells: row -2, column -3 gives -5 %
    // 3 = -2, then 1.
    const int pick = ((row + column) % 3 + 3) % 3;
    cairo_save(cr);
    // Row 0 belongs to neither half, so its columns alternate between upright and turned. The
    // three calls below rotate about the grid point itself.
    if (row > 0 || (row == 0 && column % 2 != 0)) {
      cairo_translate(cr, x, y);
      cairo_rotate(cr, PI);
      cairo_translate(cr, -x, -y);
    }
    // The shift of 10 roughly centres the flower on its grid point, from about 24 above to 21
    // below, so a half turn keeps it in its cell.
    Tulip(cr, x, y - 10, 22, petals[pick]);
    cairo_restore(cr);
  });
  panel.Medallion(cr, 62, Color::Hex(0xFFFBF0), Color::Hex(0x3F8F3A), [&] {
    const double cx = panel.CentreX();
    const double cy = panel.CentreY();
    for (int i = -1; i <= 1; ++i) {
      cairo_save(cr);
      // The outer two tulips sit 10 lower and lean away from the middle one, forming a bunch; i +
      // 1 gives each its own colour.
      cairo_translate(cr, cx + i * 26, cy - 14 + std::abs(i) * 10);
      cairo_rotate(cr, i * 0.3);
      Tulip(cr, 0, 0, 30, petals[i + 1]);
      cairo_restore(cr);
    }
  });
}

void Blossom(cairo_t* cr, const BackPanel& panel) {
  SeededRandom random("Flowers3 petals");
  for (int i = 0; i < 40; ++i) {
    // Each petal takes x, y, turn and opacity from the generator in that order, so an extra draw
    // would change the petals after it.
    const double x = panel.X + random.Uniform() * panel.Width;
    const double y = panel.Y + random.Uniform() * panel.Height;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, random.Range(0, PI));
    Drawing::Ellipse(cr, 0, 0, 4, 2.2);
    cairo_restore(cr);
    Drawing::SetColor(cr, Color::Hex(0xF8BBD0, random.Range(0.4, 0.8)));
    cairo_fill(cr);
  }
  const double cx = panel.CentreX();
  const double cy = panel.CentreY();
  // A branch running corner to corner, drawn twice so the back is the same from both ends.
  for (double turn : {0.0, PI}) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    // Coordinates are relative to the card's centre, where this main branch ends and meets its
    // turned copy.
    Branch(cr, -130, -180, 0, 0, 30, 7);
    Branch(cr, -70, -110, -20, -150, 6, 3.5);
    Branch(cr, -40, -50, 40, -90, -6, 3.5);
    const double spots[][3] = {{-20, -150, 15},  {40, -90, 16},   {-62, -96, 13}, {-8, -66, 17}, {22, -36, 12},
                               {-100, -150, 12}, {-44, -128, 10}, {60, -120, 10}, {0, -110, 9}};
    for (const auto& spot : spots) {
      // Blossoms with a radius under 11 are white, here the last three of the list, and the larger
      // ones pink.
      const bool pale = spot[2] < 11;
      Blossom(cr, spot[0], spot[1], spot[2], spot[0] * 0.05, pale ? Color::Hex(0xFFFFFF) : Color::Hex(0xF48FB1));
    }
    cairo_restore(cr);
  }
  // Drawn last and outside the loop to cover the join of the two branches.
  Blossom(cr, cx, cy, 24, 0, Color::Hex(0xF48FB1));
}

}  // namespace Brimvale::AssetGen::FlowerBacks
