#pragma once

#include <cairo.h>

#include "common/Color.h"
#include "common/Drawing.h"

namespace Brimvale::AssetGen::BackInk {

// The dark outline and the white of the picture backs (animals, birds, sports).
inline constexpr Color INK = Color::Hex(0x1E1A22);
inline constexpr Color WHITE = Color::Hex(0xFFFFFF);

// Fills the current path and outlines it in the backs' ink, clearing the path.
inline void Shape(cairo_t* cr, Color fill, double width = 2) { Drawing::FillAndStroke(cr, fill, INK, width); }

}  // namespace Brimvale::AssetGen::BackInk
