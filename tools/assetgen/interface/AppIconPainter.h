#pragma once

#include <cairo.h>

namespace Brimvale::AssetGen {

// The game's icon for the home screen and the browser: two cards fanned over a chip on the
// green felt. The maskable variant fills the whole square and keeps the picture inside the
// centre circle that launchers may cut out.
class AppIconPainter {
 public:
  static void Paint(cairo_t* cr, int size, bool maskable);
};

}  // namespace Brimvale::AssetGen
