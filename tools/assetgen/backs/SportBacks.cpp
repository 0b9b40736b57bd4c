/*
 * Draws three sports card backs: a field or court in lines, then a ball over the centre. Court
 * markings are gathered into one path and stroked together, which keeps translucent lines even
 * where they cross. The balls share a shadow, a shaded body and an outline; their markings are
 * drawn in between, under a clip to the ball's circle. Helpers expect an empty path on entry,
 * since some of them add to the current one without clearing it.
 */
#include "backs/SportBacks.h"

#include <cmath>
#include <numbers>

#include "backs/BackInk.h"
#include "common/Drawing.h"

namespace Brimvale::AssetGen::SportBacks {

namespace {

constexpr double PI = std::numbers::pi;
using BackInk::INK;
using BackInk::WHITE;
using Drawing::Stroke;

// Sits slightly right of and below the ball and is 2% larger. For radius 36 the offset is 4.32 and
// 5.76, so a dark rim shows at the lower right once the body covers the rest.
void Shadow(cairo_t* cr, double cx, double cy, double radius) {
  Drawing::Ellipse(cr, cx + radius * 0.12, cy + radius * 0.16, radius * 1.02, radius * 1.02);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.3));
  cairo_fill(cr);
}

// The shadow goes first so that the body covers most of it.
void BallBody(cairo_t* cr, double cx, double cy, double radius, Color light, Color dark) {
  Shadow(cr, cx, cy, radius);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  // The highlight lies up and to the left. The far rim is about 1.495 radii from that point, so a
  // gradient radius of 1.5 reaches the dark colour just at the lower right edge.
  Drawing::SetRadialGradient(cr, cx - radius * 0.35, cy - radius * 0.35, radius * 0.05, radius * 1.5,
                             {{0, light}, {1, dark}});
  cairo_fill(cr);
}

// Call this after the clip to the ball has been restored: the line straddles the circle, and the
// clip would cut away its outer half.
void BallOutline(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  Stroke(cr, INK, 2);
}

void FootballBall(cairo_t* cr, double cx, double cy, double radius) {
  BallBody(cr, cx, cy, radius, WHITE, Color::Hex(0xB8BCC4));
  cairo_save(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  cairo_clip(cr);
  const double patch = radius * 0.36;
  Drawing::RegularPolygon(cr, cx, cy, patch, 5, 0);
  Drawing::SetColor(cr, INK);
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    // Angles run -54, 18, 90, 162 and 234 degrees, midway between the corners of the middle patch.
    // The centres lie on the rim, so the clip trims the outer part of each patch.
    const double a = -PI / 2 + PI / 5 + k * 2 * PI / 5;
    const double px = cx + radius * 1.0 * std::cos(a);
    const double py = cy + radius * 1.0 * std::sin(a);
    // The turn of a + 1.5 * PI points one corner of the patch at the ball's centre, given that a
    // turn of 0 puts a corner at the top.
    Drawing::RegularPolygon(cr, px, py, patch, 5, a + 1.5 * PI);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    // Seams from the middle patch out to its neighbours.
    const double v = -PI / 2 + k * 2 * PI / 5;
    const double ix = cx + patch * std::cos(v);
    const double iy = cy + patch * std::sin(v);
    const double ox = cx + radius * 0.68 * std::cos(v);
    const double oy = cy + radius * 0.68 * std::sin(v);
    cairo_move_to(cr, ix, iy);
    cairo_line_to(cr, ox, oy);
    for (double side : {-1.0, 1.0}) {
      const double nb = v + side * PI / 5;
      const double centreX = cx + radius * std::cos(nb);
      const double centreY = cy + radius * std::sin(nb);
      const double toward = nb + PI - side * 2 * PI / 5;
      cairo_move_to(cr, ox, oy);
      cairo_line_to(cr, centreX + patch * std::cos(toward), centreY + patch * std::sin(toward));
    }
    cairo_move_to(cr, ox, oy);
    cairo_line_to(cr, cx + radius * 1.1 * std::cos(v), cy + radius * 1.1 * std::sin(v));
  }
  Stroke(cr, Color::Hex(0x3A3A44), 1.6);
  cairo_restore(cr);
  BallOutline(cr, cx, cy, radius);
}

void BasketballBall(cairo_t* cr, double cx, double cy, double radius) {
  BallBody(cr, cx, cy, radius, Color::Hex(0xF59A4A), Color::Hex(0xB34A12));
  cairo_save(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  cairo_clip(cr);
  cairo_move_to(cr, cx, cy - radius);
  cairo_line_to(cr, cx, cy + radius);
  cairo_move_to(cr, cx - radius, cy);
  cairo_line_to(cr, cx + radius, cy);
  for (double side : {-1.0, 1.0}) {
    // Keeps the horizontal seam, or the previous circle, from being joined to this circle by a
    // line.
    cairo_new_sub_path(cr);
    // The circle is centred outside the ball and the clip leaves only its inner arc. It crosses
    // the horizontal seam at 1.28 - 0.92 = 0.36 radii from the middle, about 15 for radius 42.
    cairo_arc(cr, cx + side * radius * 1.28, cy, radius * 0.92, 0, 2 * PI);
  }
  Stroke(cr, INK, radius * 0.07);
  cairo_restore(cr);
  BallOutline(cr, cx, cy, radius);
}

void TennisBall(cairo_t* cr, double cx, double cy, double radius) {
  BallBody(cr, cx, cy, radius, Color::Hex(0xE8F25A), Color::Hex(0x9DB016));
  cairo_save(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  cairo_clip(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_new_sub_path(cr);
    // The two circles are shifted in opposite vertical directions, the right one up and the left
    // one down, which gives the seam its tilt. Each comes within 0.38 radii of the centre line.
    cairo_arc(cr, cx + side * radius * 1.12, cy - side * radius * 0.2, radius * 0.74, 0, 2 * PI);
  }
  Stroke(cr, WHITE, radius * 0.12);
  cairo_restore(cr);
  BallOutline(cr, cx, cy, radius);
}

// Drawn in local coordinates with the head's centre at the origin and the handle along positive y,
// ending at 100. Shaft and grip come first so that the frame can cover the top of the shaft.
void Racket(cairo_t* cr, double cx, double cy, double angle, Color frame) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_rectangle(cr, -4, 40, 8, 26);
  Drawing::SetColor(cr, frame.Darker(0.3));
  cairo_fill(cr);
  Drawing::RoundedRectangle(cr, -5.5, 62, 11, 38, 4);
  Drawing::SetColor(cr, Color::Hex(0x2A2A2A));
  cairo_fill(cr);
  cairo_save(cr);
  Drawing::Ellipse(cr, 0, 0, 30, 42);
  // Preserving the path lets the same ellipse serve as the clip and as the faint fill of the
  // string bed.
  cairo_clip_preserve(cr);
  Drawing::SetColor(cr, Color::Hex(0xFFFFFF, 0.12));
  cairo_fill(cr);
  for (double d = -36; d <= 36; d += 6) {
    cairo_move_to(cr, d, -50);
    cairo_line_to(cr, d, 50);
    cairo_move_to(cr, -40, d);
    cairo_line_to(cr, 40, d);
  }
  Stroke(cr, Color::Hex(0xF4F4F4, 0.8), 0.9);
  // Lifting the inner clip before the frame is stroked keeps the full width of 6; the frame then
  // hides the cut ends of the strings.
  cairo_restore(cr);
  Drawing::Ellipse(cr, 0, 0, 30, 42);
  Stroke(cr, frame, 6);
  cairo_restore(cr);
}

}  // namespace

void Football(cairo_t* cr, const BackPanel& panel) {
  // Stripes are 12 wide and 24 apart. The extra 24 in the limit carries them past the right edge:
  // for a width of 200, i runs from 0 to 9.
  for (int i = 0; i * 24 < panel.Width + 24; ++i) {
    cairo_rectangle(cr, panel.X + i * 24 - 6, panel.Y, 12, panel.Height);
  }
  Drawing::SetColor(cr, panel.Base.Lighter(0.1));
  cairo_fill(cr);
  const double cx = panel.CentreX();
  const double cy = panel.CentreY();
  const double left = panel.X + 12;
  const double top = panel.Y + 12;
  const double width = panel.Width - 24;
  const double height = panel.Height - 24;
  cairo_rectangle(cr, left, top, width, height);
  cairo_move_to(cr, left, cy);
  cairo_line_to(cr, left + width, cy);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 46, 0, 2 * PI);
  for (double end : {0.0, 1.0}) {
    const double y = end == 0 ? top : top + height;
    // The sign turns the boxes inward from either goal line; a negative height makes the rectangle
    // extend upwards from y.
    const double dir = end == 0 ? 1 : -1;
    cairo_rectangle(cr, cx - 60, y, 120, dir * 46);
    cairo_rectangle(cr, cx - 28, y, 56, dir * 16);
    cairo_new_sub_path(cr);
    // The arc belongs to a circle centred 34 from the goal line. It starts at 34 + 24 * sin(36
    // degrees), about 48, so only the part beyond the 46 deep box is drawn.
    if (end == 0)
      cairo_arc(cr, cx, y + 34, 24, 0.2 * PI, 0.8 * PI);
    else
      cairo_arc(cr, cx, y - 34, 24, 1.2 * PI, 1.8 * PI);
  }
  Stroke(cr, Color::Hex(0xFFFFFF, 0.85), 2.2);
  FootballBall(cr, cx, cy, 36);
}

void Basketball(cairo_t* cr, const BackPanel& panel) {
  for (double y = panel.Y + 14; y < panel.Y + panel.Height; y += 14) {
    cairo_move_to(cr, panel.X, y);
    cairo_line_to(cr, panel.X + panel.Width, y);
  }
  Stroke(cr, panel.Base.Lighter(0.08), 1);
  const double cx = panel.CentreX();
  const double cy = panel.CentreY();
  const Color line = Color::Hex(0xF28C28);
  const double top = panel.Y + 12;
  const double bottom = panel.Y + panel.Height - 12;
  cairo_rectangle(cr, panel.X + 12, top, panel.Width - 24, bottom - top);
  cairo_move_to(cr, panel.X + 12, cy);
  cairo_line_to(cr, panel.X + panel.Width - 12, cy);
  for (double end : {-1.0, 1.0}) {
    const double y = end < 0 ? top : bottom;
    // Here -end * 86 is positive at the top and negative at the bottom, so the lane always points
    // to the centre. The circle at its end has radius 34, half the lane's width.
    cairo_rectangle(cr, cx - 34, y, 68, -end * 86);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, y - end * 86, 34, 0, 2 * PI);
    cairo_new_sub_path(cr);
    // With y pointing down, angles 0 to PI give the lower half of a circle. That is the half
    // inside the court at the top end; the bottom end needs the other one.
    if (end < 0)
      cairo_arc(cr, cx, y, 96, 0, PI);
    else
      cairo_arc(cr, cx, y, 96, PI, 2 * PI);
  }
  Stroke(cr, line, 2.4);
  cairo_arc(cr, cx, cy, 54, 0, 2 * PI);
  Drawing::SetColor(cr, panel.Base.Lighter(0.12));
  // The disc is filled after the court lines to hide the halfway line inside it, and its path is
  // kept for the outline.
  cairo_fill_preserve(cr);
  Stroke(cr, line, 2.4);
  BasketballBall(cr, cx, cy, 42);
}

void Tennis(cairo_t* cr, const BackPanel& panel) {
  const double cx = panel.CentreX();
  const double cy = panel.CentreY();
  const double left = panel.X + 14;
  const double right = panel.X + panel.Width - 14;
  const double top = panel.Y + 14;
  const double bottom = panel.Y + panel.Height - 14;
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_move_to(cr, left + 24, top);
  cairo_line_to(cr, left + 24, bottom);
  cairo_move_to(cr, right - 24, top);
  cairo_line_to(cr, right - 24, bottom);
  for (double end : {-1.0, 1.0}) {
    cairo_move_to(cr, left + 24, cy + end * 84);
    cairo_line_to(cr, right - 24, cy + end * 84);
  }
  cairo_move_to(cr, cx, cy - 84);
  cairo_line_to(cr, cx, cy + 84);
  Stroke(cr, Color::Hex(0xFFFFFF, 0.9), 2.6);
  // The net across the middle.
  cairo_rectangle(cr, panel.X, cy - 5, panel.Width, 10);
  Drawing::SetColor(cr, Color::Hex(0x2A2A30, 0.85));
  cairo_fill(cr);
  cairo_rectangle(cr, panel.X, cy - 6, panel.Width, 3);
  Drawing::SetColor(cr, WHITE);
  cairo_fill(cr);
  Racket(cr, cx - 24, cy - 40, -0.5, Color::Hex(0x1F4E9A));
  // This racket is the first one given a half turn about the panel's centre. Both handles pass
  // about 2 units from that centre, where the ball covers the crossing.
  Racket(cr, cx + 24, cy + 40, PI - 0.5, Color::Hex(0x1F4E9A));
  TennisBall(cr, cx, cy, 30);
}

}  // namespace Brimvale::AssetGen::SportBacks
