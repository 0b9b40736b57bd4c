/*
 * Paints a complete card back by index: the blank card, a clipped coloured panel, the chosen
 * design, then the frame lines and the card's edge. A table pairs each index with two colours and
 * a design function, so all designs share the same border and frame. The design function receives
 * the panel's geometry and base colour and draws within the clip.
 */
#include "backs/CardBackPainter.h"

#include <array>

#include "backs/AnimalBacks.h"
#include "backs/BackPanel.h"
#include "backs/BirdBacks.h"
#include "backs/FlowerBacks.h"
#include "backs/GeometricBacks.h"
#include "backs/SportBacks.h"
#include "cards/CardStock.h"
#include "common/Drawing.h"

namespace Brimvale::AssetGen {

namespace {

using DesignPainter = void (*)(cairo_t*, const BackPanel&);

struct Design {
  Color Base;
  Color FrameLine;
  DesignPainter Paint;
};

constexpr double BORDER = 12;
constexpr double PANEL_RADIUS = 9;
constexpr double FRAME_INSET = 6;

// The position in this table is the design number, so reordering it changes which back an index
// yields. The array size is fixed by COUNT; with too few rows, the rest would hold a null Paint,
// which must not be called. The table is built once, on the first call, even if several threads
// arrive together.
const std::array<Design, CardBackPainter::COUNT>& Designs() {
  static const std::array<Design, CardBackPainter::COUNT> designs = {{
      {Color::Hex(0xB3162B), Color::Hex(0xFFFFFF), GeometricBacks::Argyle},
      {Color::Hex(0x1F4E9A), Color::Hex(0xF1D27A), GeometricBacks::Guilloche},
      {Color::Hex(0x0F5A45), Color::Hex(0xE2B33C), GeometricBacks::Sunburst},
      {Color::Hex(0x5B2A86), Color::Hex(0xF3E7B3), AnimalBacks::Cat},
      {Color::Hex(0x12506B), Color::Hex(0xF3E7B3), AnimalBacks::Fox},
      {Color::Hex(0x7CB342), Color::Hex(0xFFFFFF), AnimalBacks::Panda},
      {Color::Hex(0x141B3A), Color::Hex(0xF3E7B3), BirdBacks::Owl},
      {Color::Hex(0x5EA9DD), Color::Hex(0xFFFFFF), BirdBacks::Swallows},
      {Color::Hex(0x17A2A6), Color::Hex(0xFFF1E0), BirdBacks::Flamingo},
      {Color::Hex(0xE8731C), Color::Hex(0xFFFFFF), FlowerBacks::Daisies},
      {Color::Hex(0xF3E9D2), Color::Hex(0x3F8F3A), FlowerBacks::Tulips},
      {Color::Hex(0x7B2D4E), Color::Hex(0xF8BBD0), FlowerBacks::Blossom},
      {Color::Hex(0x2E8B3E), Color::Hex(0xFFFFFF), SportBacks::Football},
      {Color::Hex(0x222428), Color::Hex(0xF28C28), SportBacks::Basketball},
      {Color::Hex(0xC0562F), Color::Hex(0xFFFFFF), SportBacks::Tennis},
  }};
  return designs;
}

}  // namespace

void CardBackPainter::Paint(cairo_t* cr, int design) {
  // Uses at, so a number below 0 or from COUNT upwards throws std::out_of_range before anything is
  // painted.
  const Design& chosen = Designs().at(design);
  CardStock::PaintFace(cr);
  const BackPanel panel{BORDER, BORDER, CardStock::WIDTH - 2 * BORDER, CardStock::HEIGHT - 2 * BORDER, chosen.Base};

  cairo_save(cr);
  cairo_new_path(cr);
  Drawing::RoundedRectangle(cr, panel.X, panel.Y, panel.Width, panel.Height, PANEL_RADIUS);
  // Designs draw beyond the panel on purpose, and this clip keeps the white border clear of them.
  cairo_clip(cr);
  Drawing::SetColor(cr, chosen.Base);
  cairo_paint(cr);
  chosen.Paint(cr, panel);
  cairo_restore(cr);

  // Cairo's save and restore do not cover the path, so leftovers from the design are cleared
  // first. The frame comes after the design to lie on top of it.
  cairo_new_path(cr);
  Drawing::RoundedRectangle(cr, panel.X + FRAME_INSET, panel.Y + FRAME_INSET, panel.Width - 2 * FRAME_INSET,
                            panel.Height - 2 * FRAME_INSET, PANEL_RADIUS - 3);
  Drawing::SetColor(cr, chosen.FrameLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Drawn outside the clip, since a line centred on the panel's edge would otherwise lose its
  // outer half.
  Drawing::RoundedRectangle(cr, panel.X, panel.Y, panel.Width, panel.Height, PANEL_RADIUS);
  Drawing::SetColor(cr, chosen.Base.Darker(0.3));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  CardStock::PaintEdge(cr);
}

}  // namespace Brimvale::AssetGen
