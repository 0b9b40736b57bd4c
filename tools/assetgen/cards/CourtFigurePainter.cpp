/*
 * Paints the picture in the middle of a jack, queen or king. One half figure is composed in frame
 * coordinates and drawn twice, the second time turned, over a shared background; the divider and
 * borders then cover the seam and the edges. Within a half, order gives depth: hair, robe, neck
 * and collar, face and headgear, then the held object and the hand. A palette chosen by suit and
 * rank supplies most colours. The part painters add to the current path without clearing it, so
 * each must leave it empty.
 */
#include "cards/CourtFigurePainter.h"

#include <cmath>
#include <numbers>

#include "cards/CardStock.h"
#include "cards/FigureInk.h"
#include "common/Drawing.h"

namespace Brimvale::AssetGen {

namespace {

// The frame around the figure, on the card.
constexpr double FRAME_X = 50;
constexpr double FRAME_Y = 30;
// With the margins above, the frame is 140 by 276 and each half is 138 high. Many coordinates
// below are plain numbers fitted to that size.
constexpr double FRAME_W = CardStock::WIDTH - 2 * FRAME_X;
constexpr double FRAME_H = CardStock::HEIGHT - 2 * FRAME_Y;
constexpr double HALF_H = FRAME_H / 2;

// Head placement inside the upper half of the frame.
constexpr double HEAD_X = FRAME_W / 2;
// Hair, face and headgear are placed relative to this point, while robe, collars and held objects
// use fixed heights. Moving the head therefore means adjusting those as well.
constexpr double HEAD_Y = 60;
constexpr double HEAD_RX = 17.5;
constexpr double HEAD_RY = 21.5;
constexpr double HEAD_SCALE = 1.15;

using FigureInk::INK;
constexpr Color GOLD = Color::Hex(0xE2B33C);
constexpr Color BLUE = Color::Hex(0x2B4E9E);
constexpr Color RED = Color::Hex(0xC8102E);
using FigureInk::SKIN;
using FigureInk::WHITE;
constexpr Color LINE = INK;
constexpr double OUTLINE = 1.5;

// Robe colours the gown and, darkened, the sleeve. Trim is used for flowers, band, hem and cuff;
// Lining for lapels, gems and parts of the headgear.
struct Palette {
  Color Robe;
  Color Trim;
  Color Lining;
  Color Hair;
};

Color HairFor(SheetSuit suit, int rank) {
  // Index into the tables below, so they need one entry per suit in the order of the SheetSuit
  // values.
  const int index = static_cast<int>(suit);
  // Kings share one pale hair colour whatever their suit.
  if (rank == 13) return Color::Hex(0xDDD8CC);
  static constexpr Color queens[] = {Color::Hex(0x3A2A1E), Color::Hex(0x9C4A1E), Color::Hex(0xD9A441),
                                     Color::Hex(0x5A3A22)};
  static constexpr Color jacks[] = {Color::Hex(0x8C4A24), Color::Hex(0x2E2420), Color::Hex(0xE2B45A),
                                    Color::Hex(0x6B4226)};
  return rank == 12 ? queens[index] : jacks[index];
}

Palette PaletteFor(SheetSuit suit, int rank) {
  const Color hair = HairFor(suit, rank);
  switch (suit) {
    case SheetSuit::Spades: return {BLUE, GOLD, RED, hair};
    case SheetSuit::Hearts: return {RED, GOLD, BLUE, hair};
    case SheetSuit::Diamonds: return {Color::Hex(0xD39A1C), RED, BLUE, hair};
    case SheetSuit::Clubs: return {Color::Hex(0x2E2E36), RED, GOLD, hair};
  }
  // Reached only for a value that is none of the four suits; it falls back to the colours of
  // spades.
  return {BLUE, GOLD, RED, hair};
}

// Fills the current path and outlines it in the common line style. Most parts go through here, so
// a change to OUTLINE shows across the whole figure.
void Shape(cairo_t* cr, Color fill) { Drawing::FillAndStroke(cr, fill, LINE, OUTLINE); }

void RobePath(cairo_t* cr) {
  const double w = FRAME_W;
  cairo_new_path(cr);
  // The robe runs 2 past the half's lower edge, so the clip in HalfFigure cuts off its bottom
  // outline and no line shows at the waist.
  cairo_move_to(cr, 0, HALF_H + 2);
  cairo_line_to(cr, 0, 110);
  cairo_curve_to(cr, 2, 100, 18, 95, 46, 93);
  cairo_line_to(cr, w - 46, 93);
  cairo_curve_to(cr, w - 18, 95, w - 2, 100, w, 110);
  cairo_line_to(cr, w, HALF_H + 2);
  cairo_close_path(cr);
}

void Robe(cairo_t* cr, const Palette& palette) {
  const double w = FRAME_W;
  RobePath(cr);
  Drawing::SetLinearGradient(
      cr, 0, 0, w, 0,
      {{0, palette.Robe.Darker(0.18)}, {0.5, palette.Robe.Lighter(0.08)}, {1, palette.Robe.Darker(0.18)}});
  // The path is kept because the clip for the embroidery needs the same shape.
  cairo_fill_preserve(cr);
  // Embroidered fabric: small flowers of the trim colour over the robe.
  cairo_save(cr);
  cairo_clip(cr);
  for (int row = 0; row < 5; ++row)
    for (double x = (row % 2) * 6.0; x < w + 6; x += 12) {
      const double y = 98 + row * 8.5;
      for (int petal = 0; petal < 4; ++petal) {
        const double a = petal * std::numbers::pi / 2;
        // Four small discs around a centre make one flower.
        Drawing::Ellipse(cr, x + 1.6 * std::cos(a), y + 1.6 * std::sin(a), 1.3, 1.3);
      }
    }
  // Petals overlap slightly: their centres are about 2.26 apart and their radii add up to 2.6. A
  // single fill keeps the 0.6 alpha from doubling there.
  Drawing::SetColor(cr, palette.Trim.WithAlpha(0.6));
  cairo_fill(cr);
  cairo_restore(cr);
  // The clip used up the path and restoring the context does not bring it back, so it is built
  // again. Stroking now puts the outline over the flowers.
  RobePath(cr);
  Drawing::Stroke(cr, LINE, OUTLINE);

  // Lapels in the lining colour and a jewelled band down the middle.
  for (double side : {-1.0, 1.0}) {
    // The side factor mirrors the lapel about the middle; it narrows from 24 to 36 off centre at
    // the neck to 8 to 18 at the waist.
    cairo_move_to(cr, HEAD_X + side * 24, 93);
    cairo_line_to(cr, HEAD_X + side * 8, HALF_H + 2);
    cairo_line_to(cr, HEAD_X + side * 18, HALF_H + 2);
    cairo_line_to(cr, HEAD_X + side * 36, 94);
    cairo_close_path(cr);
    Shape(cr, palette.Lining);
  }
  cairo_rectangle(cr, HEAD_X - 8, 94, 16, HALF_H - 92);
  Shape(cr, palette.Trim);
  // Gems land at 102, 111, 120 and 129. The hem starts at 130 and covers the lower tip of the last
  // one.
  for (double y = 102; y < HALF_H; y += 9) {
    Drawing::RegularPolygon(cr, HEAD_X, y, 3.2, 4, 0);
    Shape(cr, palette.Lining);
  }
  // A patterned hem along the waist where the two ends meet.
  cairo_rectangle(cr, 0, HALF_H - 8, w, 10);
  Shape(cr, palette.Trim);
  for (double x = 6; x < w; x += 12) {
    Drawing::Ellipse(cr, x, HALF_H - 3, 2.2, 2.2);
    Drawing::SetColor(cr, palette.Lining);
    cairo_fill(cr);
  }
}

// A sleeve ending in a cuff and a hand at (hx, hy).
void Arm(cairo_t* cr, const Palette& palette, double shoulderX, double hx, double hy) {
  // The sleeve is drawn from the shoulder to the wrist, then the cuff over its end and the hand
  // over the cuff. Call this after the held object so that the hand appears to grip it.
  cairo_move_to(cr, shoulderX - 9, 100);
  cairo_curve_to(cr, shoulderX - 10, 112, hx - 12, hy - 2, hx - 8, hy + 6);
  cairo_line_to(cr, hx + 8, hy + 6);
  cairo_curve_to(cr, hx + 10, hy - 8, shoulderX + 12, 108, shoulderX + 9, 98);
  cairo_close_path(cr);
  // A darker shade than the robe keeps the sleeve visible in front of it.
  Shape(cr, palette.Robe.Darker(0.25));
  Drawing::RoundedRectangle(cr, hx - 10, hy - 1, 20, 7, 3);
  Shape(cr, palette.Trim);
  // The hand reaches down to hy + 0.5 and the cuff begins at hy - 1, so they overlap and leave no
  // gap.
  Drawing::Ellipse(cr, hx, hy - 6, 7.5, 6.5);
  Shape(cr, SKIN);
  for (double finger : {-3.0, 0.0, 3.0}) {
    cairo_move_to(cr, hx + finger, hy - 9);
    cairo_line_to(cr, hx + finger, hy - 4);
  }
  Drawing::Stroke(cr, LINE, 0.8);
}

void Neck(cairo_t* cr) {
  // The neck spans 74 to 92. The enlarged face, drawn later, reaches down to about 85 and hides
  // its upper end, while the collar hides the lower one.
  cairo_rectangle(cr, HEAD_X - 7, HEAD_Y + 14, 14, 18);
  Shape(cr, SKIN.Darker(0.06));
}

// The rank changes only the brows and the mouth; the other features are the same for all three
// figures.
void Face(cairo_t* cr, int rank) {
  Drawing::Ellipse(cr, HEAD_X, HEAD_Y, HEAD_RX, HEAD_RY);
  Shape(cr, SKIN);

  // Cheeks.
  for (double side : {-1.0, 1.0}) {
    Drawing::Ellipse(cr, HEAD_X + side * 9.5, HEAD_Y + 8, 4, 3);
    Drawing::SetColor(cr, Color::Hex(0xE88B7A, 0.45));
    cairo_fill(cr);
  }
  // Eyes, brows.
  for (double side : {-1.0, 1.0}) {
    const double ex = HEAD_X + side * 7.5;
    const double ey = HEAD_Y - 1;
    Drawing::Ellipse(cr, ex, ey, 3.6, 2.2);
    Shape(cr, WHITE);
    // The shift of 0.4 is not mirrored by side, so both eyes look the same way.
    Drawing::Ellipse(cr, ex + 0.4, ey, 1.6, 1.9);
    Drawing::SetColor(cr, Color::Hex(0x2A5B8C));
    cairo_fill(cr);
    Drawing::Ellipse(cr, ex + 0.4, ey, 0.8, 0.9);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
    // The queen's brow starts half a unit lower at its inner end and is drawn with a thinner line.
    cairo_move_to(cr, ex - side * 4, ey - 5.5 + (rank == 12 ? 0.5 : 0));
    cairo_curve_to(cr, ex - side * 1, ey - 7.5, ex + side * 2, ey - 7.5, ex + side * 4.5, ey - 5.5);
    Drawing::Stroke(cr, LINE, rank == 12 ? 1.1 : 1.8);
  }
  // Nose.
  cairo_move_to(cr, HEAD_X + 0.5, HEAD_Y - 1);
  cairo_curve_to(cr, HEAD_X + 1, HEAD_Y + 4, HEAD_X + 3.5, HEAD_Y + 7, HEAD_X + 0.5, HEAD_Y + 8.5);
  Drawing::Stroke(cr, LINE, 1.2);
  // Mouth: the queen's lips are red; the king's sits under his moustache.
  if (rank == 12) {
    cairo_move_to(cr, HEAD_X - 4.5, HEAD_Y + 13);
    cairo_curve_to(cr, HEAD_X - 2, HEAD_Y + 11.5, HEAD_X + 2, HEAD_Y + 11.5, HEAD_X + 4.5, HEAD_Y + 13);
    cairo_curve_to(cr, HEAD_X + 2, HEAD_Y + 16, HEAD_X - 2, HEAD_Y + 16, HEAD_X - 4.5, HEAD_Y + 13);
    cairo_close_path(cr);
    Drawing::FillAndStroke(cr, RED, RED.Darker(0.3), 0.8);
  } else {
    cairo_move_to(cr, HEAD_X - 4.5, HEAD_Y + 13);
    // The control points lie below the end points, so the line sags in the middle to form a slight
    // smile.
    cairo_curve_to(cr, HEAD_X - 1.5, HEAD_Y + 15.5, HEAD_X + 1.5, HEAD_Y + 15.5, HEAD_X + 4.5, HEAD_Y + 13);
    Drawing::Stroke(cr, LINE, 1.3);
  }
}

// Draws only the hair. It has to be painted before the robe, which covers its lower ends, whereas
// the beard belongs over the face and is left to KingBeard.
void KingHairAndBeard(cairo_t* cr, const Palette& palette) {
  // Long hair falling behind the shoulders.
  cairo_move_to(cr, HEAD_X - 18, HEAD_Y - 12);
  cairo_curve_to(cr, HEAD_X - 26, HEAD_Y + 6, HEAD_X - 28, HEAD_Y + 26, HEAD_X - 24, HEAD_Y + 36);
  cairo_line_to(cr, HEAD_X + 24, HEAD_Y + 36);
  cairo_curve_to(cr, HEAD_X + 28, HEAD_Y + 26, HEAD_X + 26, HEAD_Y + 6, HEAD_X + 18, HEAD_Y - 12);
  cairo_close_path(cr);
  Shape(cr, palette.Hair);
}

void KingBeard(cairo_t* cr, const Palette& palette) {
  cairo_move_to(cr, HEAD_X - 17, HEAD_Y + 1);
  cairo_curve_to(cr, HEAD_X - 19, HEAD_Y + 22, HEAD_X - 10, HEAD_Y + 36, HEAD_X, HEAD_Y + 40);
  cairo_curve_to(cr, HEAD_X + 10, HEAD_Y + 36, HEAD_X + 19, HEAD_Y + 22, HEAD_X + 17, HEAD_Y + 1);
  // The upper edge dips to HEAD_Y + 18 in the middle, which leaves the mouth and cheeks uncovered.
  cairo_curve_to(cr, HEAD_X + 14, HEAD_Y + 12, HEAD_X + 8, HEAD_Y + 18, HEAD_X, HEAD_Y + 18);
  cairo_curve_to(cr, HEAD_X - 8, HEAD_Y + 18, HEAD_X - 14, HEAD_Y + 12, HEAD_X - 17, HEAD_Y + 1);
  cairo_close_path(cr);
  Shape(cr, palette.Hair);
  // Curls in the beard.
  for (double dy : {24.0, 31.0})
    for (double dx : {-8.0, 0.0, 8.0}) {
      // The lower row keeps only its middle curl, because the beard narrows towards its tip at
      // HEAD_Y + 40.
      if (dy > 28 && dx != 0) continue;
      cairo_new_sub_path(cr);
      // With y pointing down, this range is the lower half of the circle, a little short at both
      // ends. The new sub-path above keeps the curls from being linked.
      cairo_arc(cr, HEAD_X + dx, HEAD_Y + dy, 3, 0.2, std::numbers::pi - 0.2);
    }
  Drawing::Stroke(cr, LINE, 1);
  // Moustache.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, HEAD_X, HEAD_Y + 10);
    cairo_curve_to(cr, HEAD_X + side * 5, HEAD_Y + 8, HEAD_X + side * 10, HEAD_Y + 10, HEAD_X + side * 12, HEAD_Y + 15);
    // Each half returns to the centre 3 below its start, so the two meet without a gap. They are
    // drawn after the beard in order to lie on top of it.
    cairo_curve_to(cr, HEAD_X + side * 8, HEAD_Y + 13, HEAD_X + side * 4, HEAD_Y + 13, HEAD_X, HEAD_Y + 13);
    cairo_close_path(cr);
    Shape(cr, palette.Hair);
  }
}

void KingCrown(cairo_t* cr, const Palette& palette) {
  const double base = HEAD_Y - 16;
  const double left = HEAD_X - 21;
  const double right = HEAD_X + 21;
  // Velvet cap inside the crown.
  cairo_move_to(cr, left + 3, base);
  // The cap is painted before the gold so that it shows only between the crown's points.
  cairo_curve_to(cr, left + 4, base - 30, right - 4, base - 30, right - 3, base);
  cairo_close_path(cr);
  Shape(cr, palette.Lining);
  // Five points with pearls.
  cairo_move_to(cr, left, base);
  const double tops[] = {left, left + 10.5, HEAD_X, right - 10.5, right};
  // The middle pearl ends at y = 8.5, which the head scale moves to about 0.8. The clip starts at
  // 0, so a taller crown would lose its top.
  const double heights[] = {24, 16, 30, 16, 24};
  cairo_line_to(cr, left - 2, base - heights[0]);
  for (int i = 0; i < 4; ++i) {
    // Each step draws a valley halfway between two points and then the next point. For i = 0 the
    // valley is at x = 54.25, y = 35 and the point at 59.5, 28.
    cairo_line_to(cr, (tops[i] + tops[i + 1]) / 2, base - 9);
    // The last point leans 2 outwards to match the first one at left - 2; the pearls below apply
    // the same shift.
    cairo_line_to(cr, tops[i + 1] + (i == 3 ? 2 : 0), base - heights[i + 1]);
  }
  cairo_line_to(cr, right, base);
  cairo_close_path(cr);
  Shape(cr, GOLD);
  for (int i = 0; i < 5; ++i) {
    Drawing::Ellipse(cr, tops[i] + (i == 0 ? -2 : i == 4 ? 2 : 0), base - heights[i] - 2.5, 3, 3);
    Shape(cr, WHITE);
  }
  // Band with jewels.
  Drawing::RoundedRectangle(cr, left - 1, base - 6, right - left + 2, 9, 2);
  Shape(cr, GOLD.Darker(0.08));
  for (int i = -1; i <= 1; ++i) {
    Drawing::Ellipse(cr, HEAD_X + i * 12, base - 1.5, i == 0 ? 3.2 : 2.4, 2.8);
    Shape(cr, i == 0 ? RED : BLUE);
  }
}

// The heights are fixed in half-frame coordinates: blade from 10 to 104, guard from 102 to 108,
// grip down to 122. The king's hand, centred at 112, is placed to close around that grip.
void Sword(cairo_t* cr, double x) {
  cairo_move_to(cr, x - 3.5, 104);
  cairo_line_to(cr, x - 3.5, 20);
  cairo_line_to(cr, x, 10);
  cairo_line_to(cr, x + 3.5, 20);
  cairo_line_to(cr, x + 3.5, 104);
  cairo_close_path(cr);
  Shape(cr, Color::Hex(0xD9DDE3));
  cairo_move_to(cr, x, 22);
  cairo_line_to(cr, x, 100);
  Drawing::SetColor(cr, Color::Hex(0x9AA2AE));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Drawing::RoundedRectangle(cr, x - 13, 102, 26, 6, 3);
  Shape(cr, GOLD);
  cairo_rectangle(cr, x - 3, 108, 6, 14);
  Shape(cr, Color::Hex(0x7A4A26));
}

// Must come before the robe, so that the locks fall behind the shoulders. The straight edge
// between them is hidden by the parts painted later.
void QueenHair(cairo_t* cr, const Palette& palette) {
  cairo_move_to(cr, HEAD_X - 15, HEAD_Y - 18);
  cairo_curve_to(cr, HEAD_X - 32, HEAD_Y - 8, HEAD_X - 30, HEAD_Y + 20, HEAD_X - 34, HEAD_Y + 40);
  cairo_curve_to(cr, HEAD_X - 22, HEAD_Y + 44, HEAD_X - 10, HEAD_Y + 36, HEAD_X - 8, HEAD_Y + 28);
  cairo_line_to(cr, HEAD_X + 8, HEAD_Y + 28);
  cairo_curve_to(cr, HEAD_X + 10, HEAD_Y + 36, HEAD_X + 22, HEAD_Y + 44, HEAD_X + 34, HEAD_Y + 40);
  cairo_curve_to(cr, HEAD_X + 30, HEAD_Y + 20, HEAD_X + 32, HEAD_Y - 8, HEAD_X + 15, HEAD_Y - 18);
  cairo_close_path(cr);
  Shape(cr, palette.Hair);
  // Waves.
  for (double side : {-1.0, 1.0}) {
    // Two strands on each side, the second starting 8 lower. They are stroked together once the
    // loops end.
    for (double step : {0.0, 8.0}) {
      cairo_move_to(cr, HEAD_X + side * (20 + step * 0.3), HEAD_Y - 6 + step);
      cairo_curve_to(cr, HEAD_X + side * (27 + step * 0.2), HEAD_Y + 10 + step, HEAD_X + side * (22 + step * 0.3),
                     HEAD_Y + 22 + step, HEAD_X + side * (26 + step * 0.2), HEAD_Y + 32 + step * 0.4);
    }
  }
  Drawing::SetColor(cr, palette.Hair.Darker(0.35));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

void QueenFringe(cairo_t* cr, const Palette& palette) {
  cairo_move_to(cr, HEAD_X - 17, HEAD_Y - 4);
  cairo_curve_to(cr, HEAD_X - 17, HEAD_Y - 20, HEAD_X - 6, HEAD_Y - 23, HEAD_X, HEAD_Y - 22);
  cairo_curve_to(cr, HEAD_X + 6, HEAD_Y - 23, HEAD_X + 17, HEAD_Y - 20, HEAD_X + 17, HEAD_Y - 4);
  // The inner edge rises to HEAD_Y - 17 at the middle and falls to both sides, which forms a
  // parting above the forehead.
  cairo_curve_to(cr, HEAD_X + 12, HEAD_Y - 14, HEAD_X + 4, HEAD_Y - 14, HEAD_X, HEAD_Y - 17);
  cairo_curve_to(cr, HEAD_X - 4, HEAD_Y - 14, HEAD_X - 12, HEAD_Y - 14, HEAD_X - 17, HEAD_Y - 4);
  cairo_close_path(cr);
  Shape(cr, palette.Hair);
}

void QueenTiara(cairo_t* cr, const Palette& palette) {
  // The base lies within the top of the fringe, so the tiara has to be drawn after it to look worn
  // over the hair.
  const double base = HEAD_Y - 19;
  cairo_move_to(cr, HEAD_X - 17, base);
  cairo_curve_to(cr, HEAD_X - 20, base - 8, HEAD_X - 14, base - 12, HEAD_X - 10, base - 8);
  cairo_curve_to(cr, HEAD_X - 8, base - 16, HEAD_X - 3, base - 20, HEAD_X, base - 22);
  cairo_curve_to(cr, HEAD_X + 3, base - 20, HEAD_X + 8, base - 16, HEAD_X + 10, base - 8);
  cairo_curve_to(cr, HEAD_X + 14, base - 12, HEAD_X + 20, base - 8, HEAD_X + 17, base);
  cairo_close_path(cr);
  Shape(cr, GOLD);
  Drawing::Ellipse(cr, HEAD_X, base - 10, 3.4, 4.2);
  Shape(cr, palette.Lining);
  for (double side : {-1.0, 1.0}) {
    Drawing::Ellipse(cr, HEAD_X + side * 13, base - 4, 2, 2);
    Shape(cr, WHITE);
  }
  Drawing::Ellipse(cr, HEAD_X, base - 25, 2.6, 2.6);
  Shape(cr, WHITE);
}

void LaceCollar(cairo_t* cr) {
  for (int i = -4; i <= 4; ++i) {
    // Discs of radius 5 stand 6.5 apart, so they overlap into a scalloped edge. The square term
    // lowers the ends: y is 94 at the middle and 98 at i = 4.
    Drawing::Ellipse(cr, HEAD_X + i * 6.5, 94 + (i * i) * 0.25, 5, 5);
    Shape(cr, WHITE);
  }
}

// Position is the flower's centre; the stem ends 10 to the right and 36 below it. Stem and leaves
// come first so that the petals cover the top of the stem.
void Rose(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x + 2, y + 4);
  cairo_curve_to(cr, x + 6, y + 16, x + 4, y + 26, x + 10, y + 36);
  Drawing::SetColor(cr, Color::Hex(0x2E7D32));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    Drawing::Ellipse(cr, x + 5 + side * 6, y + 20, 5, 2.6);
    Shape(cr, Color::Hex(0x43A047));
  }
  for (int petal = 0; petal < 5; ++petal) {
    double angle = petal * 2 * std::numbers::pi / 5;
    // Sine for x and minus cosine for y put the first petal at the top and go round clockwise. The
    // gold centre drawn afterwards hides where the petals meet.
    Drawing::Ellipse(cr, x + 4.5 * std::sin(angle), y + 4.5 * -std::cos(angle), 4.6, 4.6);
    Shape(cr, RED);
  }
  Drawing::Ellipse(cr, x, y, 3, 3);
  Shape(cr, GOLD);
}

void JackHair(cairo_t* cr, const Palette& palette) {
  cairo_move_to(cr, HEAD_X - 18, HEAD_Y - 10);
  cairo_curve_to(cr, HEAD_X - 24, HEAD_Y + 4, HEAD_X - 24, HEAD_Y + 16, HEAD_X - 18, HEAD_Y + 24);
  cairo_curve_to(cr, HEAD_X - 14, HEAD_Y + 20, HEAD_X - 14, HEAD_Y + 12, HEAD_X - 15, HEAD_Y + 4);
  // This straight edge is hidden by the face, which is about 17 wide on either side at that
  // height.
  cairo_line_to(cr, HEAD_X + 15, HEAD_Y + 4);
  cairo_curve_to(cr, HEAD_X + 14, HEAD_Y + 12, HEAD_X + 14, HEAD_Y + 20, HEAD_X + 18, HEAD_Y + 24);
  cairo_curve_to(cr, HEAD_X + 24, HEAD_Y + 16, HEAD_X + 24, HEAD_Y + 4, HEAD_X + 18, HEAD_Y - 10);
  cairo_close_path(cr);
  Shape(cr, palette.Hair);
}

void JackCap(cairo_t* cr, const Palette& palette) {
  const double base = HEAD_Y - 12;
  // Feather sweeping back from the cap.
  cairo_move_to(cr, HEAD_X + 8, base - 12);
  // The feather is drawn before the cap, which then covers its root.
  cairo_curve_to(cr, HEAD_X + 18, base - 40, HEAD_X + 34, base - 44, HEAD_X + 42, base - 36);
  cairo_curve_to(cr, HEAD_X + 32, base - 34, HEAD_X + 24, base - 24, HEAD_X + 16, base - 8);
  cairo_close_path(cr);
  Shape(cr, WHITE);
  cairo_move_to(cr, HEAD_X + 12, base - 11);
  cairo_curve_to(cr, HEAD_X + 20, base - 32, HEAD_X + 30, base - 38, HEAD_X + 41, base - 36);
  Drawing::Stroke(cr, LINE, 0.9);
  // The cap itself, soft and tilted, with a brim in the trim colour.
  cairo_move_to(cr, HEAD_X - 20, base);
  cairo_curve_to(cr, HEAD_X - 22, base - 22, HEAD_X + 18, base - 28, HEAD_X + 22, base - 2);
  cairo_close_path(cr);
  Shape(cr, palette.Lining);
  Drawing::RoundedRectangle(cr, HEAD_X - 22, base - 4, 45, 8, 4);
  Shape(cr, palette.Trim);
  Drawing::Ellipse(cr, HEAD_X + 10, base - 4, 3, 3);
  Shape(cr, WHITE);
}

// Pole, point and axe blade are drawn at fixed heights from 4 to 128; only x varies. The blade is
// on the right, towards the figure.
void Halberd(cairo_t* cr, double x) {
  cairo_rectangle(cr, x - 2.2, 18, 4.4, 110);
  Shape(cr, Color::Hex(0x8A5A2E));
  Drawing::Triangle(cr, x, 4, x + 4, 18, x - 4, 18);
  Shape(cr, Color::Hex(0xD9DDE3));
  cairo_move_to(cr, x + 2, 22);
  cairo_curve_to(cr, x + 14, 20, x + 16, 30, x + 14, 38);
  cairo_curve_to(cr, x + 10, 34, x + 6, 34, x + 2, 36);
  cairo_close_path(cr);
  Shape(cr, Color::Hex(0xD9DDE3));
}

// Spans the base of the neck and the top of the robe, so it has to follow both.
void PlainCollar(cairo_t* cr, const Palette& palette) {
  cairo_move_to(cr, HEAD_X - 24, 90);
  cairo_curve_to(cr, HEAD_X - 12, 102, HEAD_X + 12, 102, HEAD_X + 24, 90);
  cairo_line_to(cr, HEAD_X + 20, 98);
  cairo_curve_to(cr, HEAD_X + 10, 108, HEAD_X - 10, 108, HEAD_X - 20, 98);
  cairo_close_path(cr);
  Shape(cr, palette.Trim);
}

void ErmineCollar(cairo_t* cr) {
  cairo_move_to(cr, HEAD_X - 44, 100);
  cairo_curve_to(cr, HEAD_X - 30, 88, HEAD_X + 30, 88, HEAD_X + 44, 100);
  cairo_line_to(cr, HEAD_X + 42, 108);
  cairo_curve_to(cr, HEAD_X + 28, 98, HEAD_X - 28, 98, HEAD_X - 42, 108);
  cairo_close_path(cr);
  Shape(cr, WHITE);
  // No tail is placed at the middle, where the beard covers the fur.
  for (double dx : {-32.0, -16.0, 16.0, 32.0}) {
    Drawing::Triangle(cr, HEAD_X + dx, 97 - std::abs(dx) * 0.03, HEAD_X + dx - 1.5, 101, HEAD_X + dx + 1.5, 101);
    Drawing::SetColor(cr, INK);
    cairo_fill(cr);
  }
}

void HalfFigure(cairo_t* cr, SheetSuit suit, int rank) {
  const Palette palette = PaletteFor(suit, rank);
  cairo_save(cr);
  // Limits this half to its own 138 units. Without the clip, robe, hem and halberd would spill
  // into the other, turned half.
  cairo_rectangle(cr, 0, 0, FRAME_W, HALF_H);
  cairo_clip(cr);

  // The head and its hair are drawn a little larger than the body around them.
  auto headScale = [&] {
    // Scales about the head's centre: that point stays put, while the king's crown base at y = 44
    // moves to 60 - 16 * 1.15 = 41.6. The caller must save the context first, since the scale
    // remains until restored.
    cairo_translate(cr, HEAD_X, HEAD_Y);
    cairo_scale(cr, HEAD_SCALE, HEAD_SCALE);
    cairo_translate(cr, -HEAD_X, -HEAD_Y);
  };

  cairo_save(cr);
  headScale();
  if (rank == 13) KingHairAndBeard(cr, palette);
  if (rank == 12) QueenHair(cr, palette);
  if (rank == 11) JackHair(cr, palette);
  cairo_restore(cr);

  // Covers the lower ends of the hair just drawn. The scale has been undone because the body keeps
  // its normal size.
  Robe(cr, palette);
  Neck(cr);
  if (rank == 13) ErmineCollar(cr);
  if (rank == 12) LaceCollar(cr);
  if (rank == 11) PlainCollar(cr, palette);

  cairo_save(cr);
  // The scale is applied a second time because the robe and collar had to be painted between the
  // back hair and the face.
  headScale();
  Face(cr, rank);
  if (rank == 13) {
    KingBeard(cr, palette);
    KingCrown(cr, palette);
  }
  if (rank == 12) {
    QueenFringe(cr, palette);
    QueenTiara(cr, palette);
  }
  if (rank == 11) JackCap(cr, palette);
  cairo_restore(cr);

  // What each figure holds, and the hand that holds it.
  if (rank == 13) {
    Sword(cr, FRAME_W - 30);
    // The hand shares the sword's x of FRAME_W - 30, so the two must be moved together.
    Arm(cr, palette, FRAME_W - 22, FRAME_W - 30, 118);
  }
  if (rank == 12) {
    Rose(cr, 30, 84);
    // The rose's stem ends at 30 + 10 = 40, 84 + 36 = 120, which is why the hand is placed at 40,
    // 121.
    Arm(cr, palette, 26, 40, 121);
  }
  if (rank == 11) {
    Halberd(cr, 26);
    Arm(cr, palette, 20, 26, 118);
  }

  // The suit beside the figure's head, away from what it holds.
  SuitSymbol::Paint(cr, suit, rank == 11 ? FRAME_W - 19 : 19, 19, 22);
  cairo_restore(cr);
}

}  // namespace

// Expects card coordinates and a rank from 11 to 13; other ranks would give a figure without
// headgear, collar or held object. Saving and restoring keeps the frame's offset from reaching the
// indices painted afterwards.
void CourtFigurePainter::Paint(cairo_t* cr, SheetSuit suit, int rank) {
  cairo_save(cr);
  cairo_translate(cr, FRAME_X, FRAME_Y);

  Drawing::RoundedRectangle(cr, 0, 0, FRAME_W, FRAME_H, 4);
  Drawing::SetLinearGradient(cr, 0, 0, 0, FRAME_H,
                             {{0, Color::Hex(0xFBF3DC)}, {0.5, Color::Hex(0xF3E4BD)}, {1, Color::Hex(0xFBF3DC)}});
  cairo_fill(cr);

  // The background is painted once before this call; if HalfFigure drew it, the second half could
  // cover parts of the first.
  Drawing::TwiceTurned(cr, FRAME_W, FRAME_H, [&] { HalfFigure(cr, suit, rank); });

  // The dividing line between the two ends.
  cairo_rectangle(cr, 0, HALF_H - 2, FRAME_W, 4);
  // The strip spans 136 to 140 and so hides the line at 138 where the two clipped halves meet.
  Shape(cr, GOLD);

  // The borders come last because the robes reach the frame's sides and would otherwise cover
  // them.
  Drawing::RoundedRectangle(cr, 0, 0, FRAME_W, FRAME_H, 4);
  Drawing::SetColor(cr, SuitSymbol::ColorOf(suit));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The outer line reaches 1 inwards and this one covers 3 to 4, so a gap of 2 remains between
  // them.
  Drawing::RoundedRectangle(cr, 3.5, 3.5, FRAME_W - 7, FRAME_H - 7, 2);
  Drawing::SetColor(cr, GOLD);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace Brimvale::AssetGen
