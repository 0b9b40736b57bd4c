/*
 * Draws three bird card backs: a scattered or tiled background first, then a medallion with a bird
 * on top. Backgrounds come from seeded random positions or from the panel's grid, and they may
 * cross the panel's edge because the caller clips. The figure helpers take a centre and layer
 * shapes from back to front. Some helpers paint what they build while the swallow helper only
 * leaves a path, so its caller must fill or stroke that path before drawing anything else.
 */
#include "backs/BirdBacks.h"

#include <cmath>
#include <numbers>

#include "backs/BackInk.h"
#include "common/Drawing.h"
#include "common/SeededRandom.h"

namespace Brimvale::AssetGen::BirdBacks {

namespace {

constexpr double PI = std::numbers::pi;
using BackInk::INK;
using BackInk::Shape;
using BackInk::WHITE;
using Drawing::Stroke;

void OwlFigure(cairo_t* cr, double cx, double cy) {
  const Color feathers = Color::Hex(0x9A6A44);
  // Branch under the owl's feet.
  cairo_move_to(cr, cx - 90, cy + 58);
  cairo_curve_to(cr, cx - 30, cy + 50, cx + 30, cy + 62, cx + 90, cy + 52);
  Stroke(cr, Color::Hex(0x5A3A22), 9);
  for (double side : {-1.0, 1.0}) {
    // The tufts and the branch are painted before the body, which hides their inner parts.
    Drawing::Triangle(cr, cx + side * 34, cy - 40, cx + side * 40, cy - 66, cx + side * 16, cy - 48);
    Shape(cr, feathers.Darker(0.15));
  }
  Drawing::Ellipse(cr, cx, cy + 2, 44, 56);
  Shape(cr, feathers);
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * 34, cy + 14);
    cairo_rotate(cr, side * 0.25);
    Drawing::Ellipse(cr, 0, 0, 14, 32);
    cairo_restore(cr);
    Shape(cr, feathers.Darker(0.25), 1.6);
  }
  Drawing::Ellipse(cr, cx, cy + 22, 24, 28);
  Drawing::SetColor(cr, Color::Hex(0xE9D3A8));
  cairo_fill(cr);
  for (int row = 0; row < 3; ++row)
    for (int i = -1; i <= 1; ++i) {
      // The middle row moves by 5.5, half the spacing of 11, so its feather marks fall between
      // those above and below. All nine marks gather in one path and are stroked together.
      const double x = cx + i * 11 + (row % 2) * 5.5 - 2.5;
      const double y = cy + 10 + row * 11;
      cairo_move_to(cr, x - 4, y);
      cairo_line_to(cr, x, y + 4);
      cairo_line_to(cr, x + 4, y);
    }
  Stroke(cr, feathers.Darker(0.1), 1.5);
  for (double side : {-1.0, 1.0}) {
    // Three discs of radius 19, 12 and 7 share one centre, so they must be painted from large to
    // small to remain visible as rings.
    Drawing::Ellipse(cr, cx + side * 18, cy - 20, 19, 19);
    Shape(cr, Color::Hex(0xF1E2C0), 1.6);
    Drawing::Ellipse(cr, cx + side * 18, cy - 20, 12, 12);
    Drawing::SetColor(cr, Color::Hex(0xF5A623));
    cairo_fill(cr);
    Drawing::Ellipse(cr, cx + side * 18, cy - 20, 7, 7);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    Drawing::Ellipse(cr, cx + side * 18 + 3, cy - 23, 2.4, 2.4);
    Drawing::SetColor(cr, WHITE);
    cairo_fill(cr);
    for (int toe = -1; toe <= 1; ++toe) {
      // The toes lie at cy + 56, where the branch passes near the middle, and come after the body
      // so they appear to grip the wood.
      Drawing::Ellipse(cr, cx + side * 14 + toe * 5, cy + 56, 3, 4);
      Drawing::SetColor(cr, Color::Hex(0xE8A33A));
      cairo_fill(cr);
    }
  }
  Drawing::Triangle(cr, cx - 6, cy - 10, cx + 6, cy - 10, cx, cy + 2);
  Shape(cr, Color::Hex(0xE8A33A), 1.4);
}

// A swallow flying to the right, one unit long, centred on its body.
void SwallowPath(cairo_t* cr, double x, double y, double size, double angle) {
  // Leaves the outline as the current path and paints nothing. The scale is undone before
  // returning, so a caller's line width is in its own units: 1.5 stays 1.5 even at size 120,
  // instead of becoming 180.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  cairo_move_to(cr, 0.5, 0);
  cairo_curve_to(cr, 0.4, -0.1, 0.2, -0.1, 0.05, -0.08);
  cairo_curve_to(cr, -0.05, -0.35, -0.25, -0.55, -0.45, -0.62);
  cairo_curve_to(cr, -0.3, -0.4, -0.2, -0.2, -0.12, -0.06);
  cairo_line_to(cr, -0.62, -0.18);
  cairo_line_to(cr, -0.36, 0.0);
  cairo_line_to(cr, -0.62, 0.14);
  cairo_line_to(cr, -0.12, 0.06);
  cairo_curve_to(cr, -0.2, 0.22, -0.28, 0.42, -0.4, 0.55);
  cairo_curve_to(cr, -0.2, 0.48, -0.02, 0.3, 0.06, 0.08);
  cairo_curve_to(cr, 0.2, 0.1, 0.4, 0.08, 0.5, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Cloud(cairo_t* cr, double x, double y, double size, Color color) {
  // The three puffs form one path with one fill, so a see-through colour keeps the same strength
  // where they overlap. Filling them one by one would show darker or denser patches.
  Drawing::Ellipse(cr, x, y, size, size * 0.45);
  Drawing::Ellipse(cr, x - size * 0.45, y + size * 0.05, size * 0.5, size * 0.32);
  Drawing::Ellipse(cr, x + size * 0.1, y - size * 0.25, size * 0.5, size * 0.42);
  Drawing::SetColor(cr, color);
  cairo_fill(cr);
}

void FlamingoFigure(cairo_t* cr, double cx, double cy) {
  const Color pink = Color::Hex(0xF27A9B);
  // Standing leg, the other tucked up.
  cairo_move_to(cr, cx + 4, cy + 14);
  cairo_line_to(cr, cx + 2, cy + 78);
  cairo_move_to(cr, cx + 2, cy + 78);
  cairo_line_to(cr, cx + 12, cy + 80);
  Stroke(cr, Color::Hex(0xD95F82), 3.2);
  // The bent leg is a second path, stroked before the body so that the body covers its upper end.
  cairo_move_to(cr, cx + 10, cy + 16);
  cairo_line_to(cr, cx + 22, cy + 36);
  cairo_line_to(cr, cx + 4, cy + 42);
  Stroke(cr, Color::Hex(0xD95F82), 3.2);
  // Body and wing.
  cairo_save(cr);
  cairo_translate(cr, cx + 6, cy);
  cairo_rotate(cr, -0.25);
  Drawing::Ellipse(cr, 0, 0, 34, 20);
  cairo_restore(cr);
  Shape(cr, pink);
  cairo_move_to(cr, cx - 6, cy - 8);
  cairo_curve_to(cr, cx + 14, cy - 12, cx + 34, cy - 4, cx + 42, cy + 6);
  cairo_curve_to(cr, cx + 26, cy + 8, cx + 8, cy + 6, cx - 6, cy - 8);
  cairo_close_path(cr);
  Shape(cr, pink.Darker(0.15), 1.4);
  // The S-shaped neck.
  cairo_move_to(cr, cx - 22, cy - 4);
  cairo_curve_to(cr, cx - 42, cy - 20, cx - 8, cy - 40, cx - 18, cy - 62);
  cairo_curve_to(cr, cx - 24, cy - 74, cx - 40, cy - 72, cx - 40, cy - 60);
  Stroke(cr, INK, 11);
  cairo_move_to(cr, cx - 22, cy - 4);
  cairo_curve_to(cr, cx - 42, cy - 20, cx - 8, cy - 40, cx - 18, cy - 62);
  cairo_curve_to(cr, cx - 24, cy - 74, cx - 40, cy - 72, cx - 40, cy - 60);
  Stroke(cr, pink, 7.5);
  // Head and bent beak with a dark tip.
  Drawing::Ellipse(cr, cx - 36, cy - 64, 8, 7);
  Shape(cr, pink, 1.6);
  cairo_move_to(cr, cx - 42, cy - 66);
  cairo_curve_to(cr, cx - 52, cy - 64, cx - 54, cy - 56, cx - 50, cy - 48);
  cairo_curve_to(cr, cx - 50, cy - 54, cx - 46, cy - 58, cx - 40, cy - 60);
  cairo_close_path(cr);
  Shape(cr, Color::Hex(0xFCE8D0), 1.4);
  Drawing::Ellipse(cr, cx - 35, cy - 66, 1.8, 1.8);
  Drawing::SetColor(cr, INK);
  cairo_fill(cr);
}

void PalmLeaf(cairo_t* cr, double x, double y, double size, double angle, Color color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  for (int i = -3; i <= 3; ++i) {
    // Seven blades, 0.32 radians apart, span -0.96 to 0.96 around the leaf's direction. Each blade
    // restores its own rotation, otherwise the angles would add up.
    const double a = i * 0.32;
    cairo_save(cr);
    cairo_rotate(cr, a);
    Drawing::Ellipse(cr, 0, -size * 0.55, size * 0.12, size * 0.5);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  Drawing::SetColor(cr, color);
  cairo_fill(cr);
}

}  // namespace

void Owl(cairo_t* cr, const BackPanel& panel) {
  SeededRandom random("Birds1 stars");
  for (int i = 0; i < 70; ++i) {
    // Each star draws x, y, size, turn and opacity from the generator in this order. Adding or
    // moving a draw changes the stars that come after it.
    const double x = panel.X + random.Uniform() * panel.Width;
    const double y = panel.Y + random.Uniform() * panel.Height;
    const double size = random.Range(1.2, 3.6);
    Drawing::Star(cr, x, y, size, size * 0.45, 5, random.Range(0, PI));
    Drawing::SetColor(cr, Color::Hex(0xFFF2B0, random.Range(0.5, 1.0)));
    cairo_fill(cr);
  }
  // Crescent moons at the two ends.
  for (double end : {-1.0, 1.0}) {
    // Multiplying both offsets by end puts the second moon where a half turn about the centre
    // would take the first.
    const double mx = panel.CentreX() + end * 62;
    const double my = panel.CentreY() + end * 118;
    cairo_arc(cr, mx, my, 18, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, mx + end * 8, my - end * 5, 15, 2 * PI, 0);
    Drawing::SetColor(cr, Color::Hex(0xFFF2B0));
    cairo_fill(cr);
  }
  panel.Medallion(cr, 80, Color::Hex(0x2E3F7A), Color::Hex(0xF3E7B3),
                  [&] { OwlFigure(cr, panel.CentreX(), panel.CentreY() - 6); });
}

void Swallows(cairo_t* cr, const BackPanel& panel) {
  // Clouds use a wider grid than the birds, 70 by 60 against 54 by 44, so the two patterns do not
  // line up. They are painted first to stay behind the birds.
  panel.Tile(70, 60, true,
             [&](double x, double y, int, int) { Cloud(cr, x + 18, y + 18, 16, Color::Hex(0xFFFFFF, 0.35)); });
  panel.Tile(54, 44, true, [&](double x, double y, int row, int column) {
    const double turn = (row + column) % 2 == 0 ? -0.35 : 0.25;
    // Birds in rows above the centre get an extra half turn, so the back reads alike from either
    // end; row 0 keeps the upright direction.
    SwallowPath(cr, x, y, 26, turn + (row < 0 ? PI : 0));
    Drawing::SetColor(cr, Color::Hex(0x1B2A4A, 0.85));
    cairo_fill(cr);
  });
  panel.Medallion(cr, 72, Color::Hex(0xE6F3FB), Color::Hex(0xFFFFFF), [&] {
    const double cx = panel.CentreX();
    const double cy = panel.CentreY();
    SwallowPath(cr, cx, cy, 120, -0.3);
    Drawing::FillAndStroke(cr, Color::Hex(0x1B2A4A), INK, 1.5);
    // The patch has to follow the bird's tilt: (44, -14) is about 46 out along a line turned by
    // -0.3, just short of the beak, which is 0.5 * 120 = 60 out. A new tilt or size means moving
    // this patch and the eye too.
    Drawing::Ellipse(cr, cx + 44, cy - 14, 8, 6);
    Drawing::SetColor(cr, Color::Hex(0xC8502E));
    cairo_fill(cr);
    Drawing::Ellipse(cr, cx + 48, cy - 20, 2, 2);
    Drawing::SetColor(cr, WHITE);
    cairo_fill(cr);
  });
}

void Flamingo(cairo_t* cr, const BackPanel& panel) {
  panel.Tile(48, 52, true, [&](double x, double y, int row, int column) {
    // Odd rows are a little lighter than even ones, and the turn changes with both row and column,
    // so neighbouring leaves differ.
    PalmLeaf(cr, x, y, 26, (row * 2 + column) * 0.9, panel.Base.Darker(row % 2 == 0 ? 0.25 : 0.15));
  });
  panel.Medallion(cr, 82, Color::Hex(0xFFF1E0), Color::Hex(0xF3E7B3), [&] {
    // Only the top of this large circle shows as water: its centre is 96 below the middle and its
    // radius 70, so the surface starts 26 below. The medallion's clip cuts off the rest, and the
    // legs painted later stand in front.
    cairo_arc(cr, panel.CentreX(), panel.CentreY() + 96, 70, 0, 2 * PI);
    Drawing::SetColor(cr, Color::Hex(0x7FD1D4));
    cairo_fill(cr);
    FlamingoFigure(cr, panel.CentreX() + 6, panel.CentreY() + 2);
  });
}

}  // namespace Brimvale::AssetGen::BirdBacks
