/*
 * Draws three card back designs, each a small repeated pattern with an animal's face in a round
 * medallion on top. The panel's Tile hands grid points to the pattern helpers, and its Medallion
 * clips to the circle and calls the face painter. Faces are built back to front from offsets
 * around a given centre, so the order of the shapes decides what hides what. The pattern runs past
 * the panel's edges and relies on the caller's clip. Every helper shares the one cairo path, so
 * each shape must be filled or stroked before the next begins.
 */
#include "backs/AnimalBacks.h"

#include <cmath>
#include <numbers>

#include "backs/BackInk.h"
#include "common/Drawing.h"

namespace Brimvale::AssetGen::AnimalBacks {

namespace {

constexpr double PI = std::numbers::pi;
using BackInk::INK;
using BackInk::Shape;
using BackInk::WHITE;
using Drawing::Stroke;

using Drawing::Triangle;

// The pad and toes are laid out in a unit space and scaled by size. Cairo stores path points
// already transformed, so the fill after the restore still lands in the right place.
void PawPrint(cairo_t* cr, double x, double y, double size, double angle, Color color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  Drawing::Ellipse(cr, 0, 0.15, 0.42, 0.34);
  for (int toe = 0; toe < 4; ++toe) {
    // Spreads four toes evenly around straight up, which is -PI / 2 because y grows downwards: the
    // factors -1.5 to 1.5 give offsets of -0.93 to 0.93 radians.
    const double a = -PI / 2 + (toe - 1.5) * 0.62;
    Drawing::Ellipse(cr, 0.62 * std::cos(a), 0.62 * std::sin(a) + 0.05, 0.15, 0.19);
  }
  cairo_restore(cr);
  Drawing::SetColor(cr, color);
  cairo_fill(cr);
}

void Leaf(cairo_t* cr, double x, double y, double size, double angle, Color color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, -size);
  cairo_curve_to(cr, size * 0.7, -size * 0.4, size * 0.5, size * 0.5, 0, size);
  cairo_curve_to(cr, -size * 0.5, size * 0.5, -size * 0.7, -size * 0.4, 0, -size);
  cairo_close_path(cr);
  Drawing::SetColor(cr, color);
  cairo_fill(cr);
  // The vein starts inside the tip and runs to 1.2 sizes, past the leaf's end at 1.0, so its last
  // part forms the stalk.
  cairo_move_to(cr, 0, -size * 0.8);
  cairo_line_to(cr, 0, size * 1.2);
  cairo_restore(cr);
  Stroke(cr, color.Darker(0.35), 1.2);
}

void CatFace(cairo_t* cr, double cx, double cy) {
  const Color fur = Color::Hex(0xF0A04B);
  for (double side : {-1.0, 1.0}) {
    // Ears go first so that the head ellipse covers their lower edges. With the design's shift of
    // 10 down, an ear tip lies at (40, -54), about 67 from the medallion's centre and inside its
    // radius of 78.
    Triangle(cr, cx + side * 48, cy - 4, cx + side * 40, cy - 64, cx + side * 6, cy - 38);
    Shape(cr, fur);
    Triangle(cr, cx + side * 40, cy - 14, cx + side * 37, cy - 52, cx + side * 16, cy - 36);
    Drawing::SetColor(cr, Color::Hex(0xF6B7C0));
    cairo_fill(cr);
  }
  Drawing::Ellipse(cr, cx, cy + 4, 52, 44);
  Shape(cr, fur);
  // Tabby stripes on the forehead.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, cx + i * 10, cy - 38);
    // The middle stripe ends at cy - 22 and the outer two 4 lower, following the curve of the
    // brow.
    cairo_line_to(cr, cx + i * 8, cy - 22 + std::abs(i) * 4);
  }
  Stroke(cr, fur.Darker(0.35), 4);
  Drawing::Ellipse(cr, cx, cy + 22, 24, 16);
  Drawing::SetColor(cr, Color::Hex(0xFFF1DE));
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    Drawing::Ellipse(cr, cx + side * 20, cy - 2, 10, 12);
    Shape(cr, Color::Hex(0x9CCB3B), 1.6);
    Drawing::Ellipse(cr, cx + side * 20, cy - 2, 3, 10);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    // The shift of 3 is not multiplied by side, so both highlights sit on the right, as if lit by
    // one lamp.
    Drawing::Ellipse(cr, cx + side * 20 + 3, cy - 6, 2, 2);
    Drawing::SetColor(cr, WHITE);
    cairo_fill(cr);
    for (int w = -1; w <= 1; ++w) {
      // Whiskers start 5 apart and end 9 apart, which makes them fan out. They end at 62, beyond
      // the head's half-width of 52.
      cairo_move_to(cr, cx + side * 22, cy + 20 + w * 5);
      cairo_line_to(cr, cx + side * 62, cy + 16 + w * 9);
    }
    Stroke(cr, WHITE, 1.3);
  }
  Triangle(cr, cx - 7, cy + 12, cx + 7, cy + 12, cx, cy + 20);
  Shape(cr, Color::Hex(0xE8788A), 1.4);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy + 20);
    cairo_curve_to(cr, cx, cy + 28, cx + side * 9, cy + 30, cx + side * 12, cy + 24);
  }
  Stroke(cr, INK, 1.8);
}

void FoxHead(cairo_t* cr, double cx, double cy) {
  const Color fur = Color::Hex(0xE86A23);
  for (double side : {-1.0, 1.0}) {
    Triangle(cr, cx + side * 46, cy - 18, cx + side * 42, cy - 74, cx + side * 8, cy - 40);
    Shape(cr, fur);
    // The dark ear tip shares its top corner with the ear, so the two triangles must be moved
    // together.
    Triangle(cr, cx + side * 42, cy - 56, cx + side * 42, cy - 74, cx + side * 34, cy - 62);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    Triangle(cr, cx + side * 38, cy - 26, cx + side * 38, cy - 58, cx + side * 18, cy - 38);
    Drawing::SetColor(cr, Color::Hex(0xFBE3C8));
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - 62, cy - 10);
  cairo_curve_to(cr, cx - 40, cy - 44, cx + 40, cy - 44, cx + 62, cy - 10);
  cairo_curve_to(cr, cx + 48, cy + 14, cx + 20, cy + 34, cx, cy + 58);
  cairo_curve_to(cr, cx - 20, cy + 34, cx - 48, cy + 14, cx - 62, cy - 10);
  cairo_close_path(cr);
  Shape(cr, fur);
  // White cheeks and muzzle.
  cairo_move_to(cr, cx - 62, cy - 10);
  cairo_curve_to(cr, cx - 40, cy + 4, cx - 16, cy + 4, cx, cy + 18);
  cairo_curve_to(cr, cx + 16, cy + 4, cx + 40, cy + 4, cx + 62, cy - 10);
  // These two curves repeat the lower edge of the head exactly. Changing one outline without the
  // other would let orange show below the white or white spill over the edge.
  cairo_curve_to(cr, cx + 48, cy + 14, cx + 20, cy + 34, cx, cy + 58);
  cairo_curve_to(cr, cx - 20, cy + 34, cx - 48, cy + 14, cx - 62, cy - 10);
  cairo_close_path(cr);
  Shape(cr, Color::Hex(0xFFF6EA), 1.6);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 28, cy - 10);
    cairo_curve_to(cr, cx + side * 22, cy - 18, cx + side * 12, cy - 16, cx + side * 10, cy - 8);
    cairo_curve_to(cr, cx + side * 16, cy - 4, cx + side * 24, cy - 4, cx + side * 28, cy - 10);
    cairo_close_path(cr);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    Drawing::Ellipse(cr, cx + side * 17, cy - 11, 1.8, 1.8);
    Drawing::SetColor(cr, WHITE);
    cairo_fill(cr);
  }
  Drawing::Ellipse(cr, cx, cy + 52, 9, 7);
  Drawing::SetColor(cr, INK);
  cairo_fill(cr);
}

void PandaFace(cairo_t* cr, double cx, double cy) {
  for (double side : {-1.0, 1.0}) {
    Drawing::Ellipse(cr, cx + side * 40, cy - 38, 18, 18);
    Shape(cr, INK);
  }
  Drawing::Ellipse(cr, cx, cy, 56, 48);
  Shape(cr, WHITE);
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * 21, cy - 4);
    // Turning by side * 0.55 mirrors the eye patches. The transform is undone before filling, and
    // the path keeps its rotated shape.
    cairo_rotate(cr, side * 0.55);
    Drawing::Ellipse(cr, 0, 0, 12, 17);
    cairo_restore(cr);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    Drawing::Ellipse(cr, cx + side * 20, cy - 6, 5.5, 5.5);
    Drawing::SetColor(cr, WHITE);
    cairo_fill(cr);
    // Both pupils shift 1 to the right, not outwards, so the eyes look the same way.
    Drawing::Ellipse(cr, cx + side * 20 + 1, cy - 6, 3, 3);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    Drawing::Ellipse(cr, cx + side * 34, cy + 20, 8, 5);
    Drawing::SetColor(cr, Color::Hex(0xF5A3B5, 0.8));
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - 9, cy + 12);
  cairo_curve_to(cr, cx - 9, cy + 8, cx + 9, cy + 8, cx + 9, cy + 12);
  cairo_curve_to(cr, cx + 6, cy + 20, cx - 6, cy + 20, cx - 9, cy + 12);
  cairo_close_path(cr);
  Drawing::SetColor(cr, INK);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy + 18);
    cairo_curve_to(cr, cx, cy + 26, cx + side * 8, cy + 28, cx + side * 11, cy + 23);
  }
  Stroke(cr, INK, 2);
}

void BambooStalk(cairo_t* cr, double x, double top, double bottom, Color color) {
  cairo_rectangle(cr, x - 5, top, 10, bottom - top);
  Drawing::SetLinearGradient(cr, x - 5, 0, x + 5, 0,
                             {{0, color.Darker(0.15)}, {0.4, color.Lighter(0.15)}, {1, color.Darker(0.2)}});
  cairo_fill(cr);
  // Joints start 8 below the top and repeat every 38. Their lines reach 6 either side of the
  // middle, 1 more than the stalk, so they stand out as ridges.
  for (double y = top + 8; y < bottom; y += 38) {
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, x + 6, y);
  }
  Stroke(cr, color.Darker(0.4), 2);
}

}  // namespace

void Cat(cairo_t* cr, const BackPanel& panel) {
  panel.Tile(40, 40, true, [&](double x, double y, int row, int column) {
    // Neighbouring paws tilt in opposite directions, and rows above the centre are turned by PI so
    // the pattern faces outwards from both ends. Negative odd sums give a remainder of -1, which
    // still counts as not 0.
    PawPrint(cr, x, y, 11, ((row + column) % 2 == 0 ? 0.35 : -0.35) + (row < 0 ? PI : 0), panel.Base.Lighter(0.16));
  });
  panel.Medallion(cr, 78, Color::Hex(0xD9C6EE), Color::Hex(0xF3E7B3),
                  [&] { CatFace(cr, panel.CentreX(), panel.CentreY() + 10); });
}

void Fox(cairo_t* cr, const BackPanel& panel) {
  const Color leaves[] = {Color::Hex(0xE59A2F), Color::Hex(0xC4532B), Color::Hex(0xE8C547)};
  panel.Tile(44, 38, true, [&](double x, double y, int row, int column) {
    // Rows and columns go negative, and so does % in C++. Adding 3 and reducing again keeps the
    // index within 0 to 2: row -1, column 0 gives -7 % 3 = -1, then 2.
    const int pick = ((row * 7 + column * 3) % 3 + 3) % 3;
    Leaf(cr, x, y, 11, (row + column) * 0.7, leaves[pick].WithAlpha(0.8));
  });
  panel.Medallion(cr, 78, Color::Hex(0x1D7A8C), Color::Hex(0xF3E7B3),
                  [&] { FoxHead(cr, panel.CentreX(), panel.CentreY() - 4); });
}

void Panda(cairo_t* cr, const BackPanel& panel) {
  const Color stalk = panel.Base.Darker(0.2);
  for (int i = 0; i < 6; ++i) {
    // Six stalks share five gaps, so the first stands 18 inside the left edge and the last 18
    // inside the right.
    const double x = panel.X + 18 + i * (panel.Width - 36) / 5;
    // Stalks run 10 past the top and bottom so that their cut ends fall outside the caller's clip.
    BambooStalk(cr, x, panel.Y - 10, panel.Y + panel.Height + 10, stalk);
  }
  panel.Tile(36, 46, true, [&](double x, double y, int row, int) {
    Leaf(cr, x + 10, y, 9, row % 2 == 0 ? 1.0 : -1.0 + PI, panel.Base.Lighter(0.25));
  });
  panel.Medallion(cr, 78, Color::Hex(0xCDEBB0), Color::Hex(0xFFFFFF),
                  [&] { PandaFace(cr, panel.CentreX(), panel.CentreY() + 10); });
}

}  // namespace Brimvale::AssetGen::AnimalBacks
