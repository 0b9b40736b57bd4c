#pragma once

#include <cairo.h>

#include "portraits/AvatarCast.h"

namespace Brimvale::AssetGen {

// Paints one friendly portrait on a round coloured backdrop, transparent
// outside the circle: body and clothes, face, features, hair, beard, glasses and hat.
class AvatarPainter {
 public:
  static constexpr int SIZE = 256;

  static void Paint(cairo_t* cr, const AvatarTraits& traits);
};

}  // namespace Brimvale::AssetGen
