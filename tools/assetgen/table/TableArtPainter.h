#pragma once

#include <cairo.h>

namespace Brimvale::AssetGen {

// The table view's art: the room and the felt table with its padded rail, the
// dealer button, chips, the pot's stack and the seats' name plates.
class TableArtPainter {
 public:
  static constexpr int TABLE_WIDTH = 1280;
  static constexpr int TABLE_HEIGHT = 720;

  static void Table(cairo_t* cr);
  static void DealerButton(cairo_t* cr);  // 96 × 96
  static void Chip(cairo_t* cr);          // 64 × 64
  static void ChipStack(cairo_t* cr);     // 96 × 96
  static void Pot(cairo_t* cr);           // 160 × 112
  static void SeatPlate(cairo_t* cr);     // 220 × 70
  static void TurnGlow(cairo_t* cr);      // 192 × 192
};

}  // namespace Brimvale::AssetGen
