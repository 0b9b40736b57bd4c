#pragma once

#include <cairo.h>

#include "common/Color.h"

namespace Brimvale::AssetGen {

// Casino chips: seen from above (a disc with edge inserts) or from the side (stacked in piles).
class ChipPainter {
 public:
  static constexpr Color RED = Color::Hex(0xC62828);
  static constexpr Color BLUE = Color::Hex(0x1E5AA8);
  static constexpr Color GREEN = Color::Hex(0x2E8B3E);
  static constexpr Color BLACK = Color::Hex(0x26262B);
  static constexpr Color GOLD = Color::Hex(0xD9A520);

  static void TopView(cairo_t* cr, double cx, double cy, double radius, Color base);

  // A pile of `count` chips whose bottom chip's centre sits at (cx, baseY); colours repeat through `colors`.
  static void Pile(cairo_t* cr, double cx, double baseY, double radius, int count, const Color* colors, int colorCount);
};

}  // namespace Brimvale::AssetGen
