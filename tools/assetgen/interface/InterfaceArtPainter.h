#pragma once

#include <cairo.h>

#include "common/Color.h"

namespace Brimvale::AssetGen {

// Buttons, the dialog panel, the toggle switch and the wallet's coin icon.
class InterfaceArtPainter {
 public:
  static constexpr int BUTTON_WIDTH = 300;
  static constexpr int BUTTON_HEIGHT = 84;

  static constexpr Color NEUTRAL = Color::Hex(0xF2F2F2);
  static constexpr Color GREEN = Color::Hex(0x2E9E4F);
  static constexpr Color RED = Color::Hex(0xC62828);
  static constexpr Color GOLD = Color::Hex(0xE2A72E);

  static void Button(cairo_t* cr, Color base);  // 300 × 84
  static void Panel(cairo_t* cr);               // 600 × 400
  static void Toggle(cairo_t* cr, bool on);     // 120 × 60
  static void Coin(cairo_t* cr);                // 64 × 64
};

}  // namespace Brimvale::AssetGen
