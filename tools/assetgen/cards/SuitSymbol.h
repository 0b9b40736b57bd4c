#pragma once

#include <cairo.h>

#include "common/Color.h"

namespace Brimvale::AssetGen {

// Suits in the order of the card sheet.
enum class SheetSuit { Spades, Diamonds, Hearts, Clubs };

// The four suit shapes, drawn from Bézier curves in a box one unit wide.
class SuitSymbol {
 public:
  static constexpr Color RED = Color::Hex(0xC8102E);
  static constexpr Color BLACK = Color::Hex(0x15151A);

  static constexpr Color BLUE = Color::Hex(0x1F5FBF);
  static constexpr Color GREEN = Color::Hex(0x1E8A3C);

  // The suit's ink: red and black, or, while a FourColours lives on this thread, black spades,
  // red hearts, blue diamonds and green clubs.
  static Color ColorOf(SheetSuit suit);
  static bool IsRed(SheetSuit suit);

  // Adds the shape, width `size`, centred on (cx, cy), turned upside down if asked.
  static void Path(cairo_t* cr, SheetSuit suit, double cx, double cy, double size, bool upsideDown = false);

  // Fills the shape in its suit colour with a faint highlight, as printed pips look.
  static void Paint(cairo_t* cr, SheetSuit suit, double cx, double cy, double size, bool upsideDown = false);

  // Fills the shape in a colour of the caller's choosing.
  static void Fill(cairo_t* cr, SheetSuit suit, double cx, double cy, double size, Color color,
                   bool upsideDown = false);

  class FourColours {
   public:
    FourColours();
    ~FourColours();
    FourColours(const FourColours&) = delete;
    FourColours& operator=(const FourColours&) = delete;
  };

 private:
  static void UnitPath(cairo_t* cr, SheetSuit suit);
};

}  // namespace Brimvale::AssetGen
