#pragma once

#include "common/Color.h"

namespace Brimvale::AssetGen::FigureInk {

// The colours shared by the figures on the cards: the court cards and the jokers.
inline constexpr Color INK = Color::Hex(0x1B1A1F);
inline constexpr Color SKIN = Color::Hex(0xF7D9B5);
inline constexpr Color WHITE = Color::Hex(0xFBFAF5);

}  // namespace Brimvale::AssetGen::FigureInk
