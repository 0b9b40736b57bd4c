/*
 * Paints a complete card face: blank stock, then the middle chosen by rank, then the corner
 * indices on top. Pip positions come from a table of columns and row fractions that is turned into
 * card coordinates while painting. The indices are described once for the top-left corner and
 * repeated turned for the other end.
 */
#include "cards/CardFacePainter.h"

#include <array>
#include <string>
#include <vector>

#include "cards/CardStock.h"
#include "cards/CourtFigurePainter.h"
#include "common/Drawing.h"
#include "common/FontLibrary.h"

namespace Brimvale::AssetGen {

namespace {

// Index column: rank letter above a small suit, in the top-left corner.
constexpr double INDEX_CENTRE_X = 26;
constexpr double INDEX_TOP = 13;
// The letter's baseline is at 13 + 38 = 51, and the small suit below is placed from there.
constexpr double INDEX_CAP_HEIGHT = 38;
constexpr double INDEX_SUIT_SIZE = 27;
// Capital height as a share of the font size. It belongs to the SerifBold typeface and must change
// with it, or the labels miss their intended height.
constexpr double SERIF_CAP_HEIGHT_EM = 0.729;

// Pip grid: three columns, rows given as a fraction from the top row to the bottom row.
constexpr double PIP_COLUMN_OFFSET = 47;
constexpr double PIP_TOP_ROW = 66;
// Mirrors the top row: 336 - 66 = 270, which leaves 204 between the outer rows.
constexpr double PIP_BOTTOM_ROW = CardStock::HEIGHT - PIP_TOP_ROW;

struct PipPlace {
  int Column;  // -1 left, 0 centre, 1 right
  double Row;  // 0 top row .. 1 bottom row
};

// Ranks outside 2 to 10 give an empty list, so nothing would be drawn for them.
std::vector<PipPlace> PipLayout(int rank) {
  const std::vector<PipPlace> sides = {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
  const std::vector<PipPlace> sidesThree = {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
  const std::vector<PipPlace> sidesFour = {{-1, 0},       {1, 0},       {-1, 1.0 / 3}, {1, 1.0 / 3},
                                           {-1, 2.0 / 3}, {1, 2.0 / 3}, {-1, 1},       {1, 1}};
  // The base list is taken by value, so adding the centre pips leaves the shared side columns
  // unchanged.
  auto with = [](std::vector<PipPlace> base, std::initializer_list<PipPlace> extra) {
    base.insert(base.end(), extra);
    return base;
  };
  switch (rank) {
    case 2: return {{0, 0}, {0, 1}};
    case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4: return sides;
    case 5: return with(sides, {{0, 0.5}});
    case 6: return sidesThree;
    case 7: return with(sidesThree, {{0, 0.25}});
    case 8: return with(sidesThree, {{0, 0.25}, {0, 0.75}});
    case 9: return with(sidesFour, {{0, 0.5}});
    // The centre pips sit halfway between side rows: 1/6 lies between 0 and 1/3, and 5/6 between
    // 2/3 and 1.
    case 10: return with(sidesFour, {{0, 1.0 / 6}, {0, 5.0 / 6}});
    default: return {};
  }
}

// Requires a rank from 1 to 13, as it is used as an index without a check.
std::string RankLabel(int rank) {
  static const std::array<const char*, 13> labels = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return labels[rank - 1];
}

void PaintRankLabel(cairo_t* cr, const std::string& label, Color color) {
  const double size = INDEX_CAP_HEIGHT / SERIF_CAP_HEIGHT_EM;
  // "10" is set narrower so the index column stays as slim as the others.
  const double squeeze = label.size() > 1 ? 0.66 : 1.0;
  Text::Use(cr, Typeface::SerifBold, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, label.c_str(), &extents);
  cairo_save(cr);
  cairo_translate(cr, INDEX_CENTRE_X, INDEX_TOP + INDEX_CAP_HEIGHT);
  cairo_scale(cr, squeeze, 1);
  cairo_new_path(cr);
  // Centres the ink rather than the advance width. With a bearing of 2 and a width of 30 the text
  // starts at -17 and its ink spans -15 to 15. Because that is centred on the origin, the squeeze
  // does not move it.
  cairo_move_to(cr, -extents.x_bearing - extents.width / 2, 0);
  cairo_text_path(cr, label.c_str());
  Drawing::SetColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void CardFacePainter::Paint(cairo_t* cr, SheetSuit suit, int rank) {
  CardStock::PaintFace(cr);
  // Rank 1 must be caught before the pip branch, whose layout table has no entry for it.
  if (rank == 1)
    PaintAce(cr, suit);
  else if (rank <= 10)
    PaintPips(cr, suit, rank);
  else
    CourtFigurePainter::Paint(cr, suit, rank);
  PaintIndices(cr, suit, rank);
}

void CardFacePainter::PaintIndices(cairo_t* cr, SheetSuit suit, int rank) {
  const std::string label = RankLabel(rank);
  const Color color = SuitSymbol::ColorOf(suit);
  CardStock::Twice(cr, [&] {
    PaintRankLabel(cr, label, color);
    // Works out to 51 + 8 + 13.5 = 72.5, leaving a gap of 8 between the baseline and the suit's
    // box.
    const double suitY = INDEX_TOP + INDEX_CAP_HEIGHT + 8 + INDEX_SUIT_SIZE * 0.5;
    SuitSymbol::Paint(cr, suit, INDEX_CENTRE_X, suitY, INDEX_SUIT_SIZE);
  });
}

void CardFacePainter::PaintPips(cairo_t* cr, SheetSuit suit, int rank) {
  // Nines and tens have four side rows, only 204 / 3 = 68 apart, so their pips are a little
  // smaller.
  const double size = rank >= 9 ? 41 : 44;
  for (const PipPlace& place : PipLayout(rank)) {
    const double x = CardStock::WIDTH / 2.0 + place.Column * PIP_COLUMN_OFFSET;
    const double y = PIP_TOP_ROW + place.Row * (PIP_BOTTOM_ROW - PIP_TOP_ROW);
    // Pips below the middle are passed true as the last argument; a pip exactly on row 0.5 is not.
    // For the ten, row 1/6 gives y = 66 + 34 = 100.
    SuitSymbol::Paint(cr, suit, x, y, size, place.Row > 0.5);
  }
}

void CardFacePainter::PaintAce(cairo_t* cr, SheetSuit suit) {
  const double cx = CardStock::WIDTH / 2.0;
  const double cy = CardStock::HEIGHT / 2.0;
  if (suit != SheetSuit::Spades) {
    SuitSymbol::Paint(cr, suit, cx, cy, 100);
    return;
  }
  // The ace of spades carries the maker's mark: a large engraved spade over a ribbon.
  SuitSymbol::Paint(cr, suit, cx, cy - 8, 132);
  // Path is followed by a stroke of its own, so leftovers from earlier drawing are cleared first.
  cairo_new_path(cr);
  SuitSymbol::Path(cr, suit, cx, cy - 8, 112);
  Drawing::SetColor(cr, Color::Hex(0xFFFFFF, 0.85));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  SuitSymbol::Fill(cr, suit, cx, cy - 14, 26, Color::Hex(0xD4A73A));

  const double ribbonY = cy + 74;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 74, ribbonY - 12);
  cairo_curve_to(cr, cx - 30, ribbonY - 4, cx + 30, ribbonY - 4, cx + 74, ribbonY - 12);
  cairo_line_to(cr, cx + 66, ribbonY + 1);
  // The ends step in from 74 to 66 at mid-height, which cuts a notch into each ribbon tail.
  cairo_line_to(cr, cx + 74, ribbonY + 12);
  cairo_curve_to(cr, cx + 30, ribbonY + 20, cx - 30, ribbonY + 20, cx - 74, ribbonY + 12);
  cairo_line_to(cr, cx - 66, ribbonY + 1);
  cairo_close_path(cr);
  Drawing::FillAndStroke(cr, SuitSymbol::BLACK, SuitSymbol::BLACK, 1);
  Drawing::SetColor(cr, Color::Hex(0xF4E6BC));
  Text::DrawCentered(cr, Typeface::SerifBold, 13, "BRIMVALE", cx, ribbonY + 3);
}

}  // namespace Brimvale::AssetGen
