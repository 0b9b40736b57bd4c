/*
 * Declares three animal designs, which paint over a panel already filled and clipped.
 */
#pragma once

#include "backs/BackPanel.h"

namespace Brimvale::AssetGen::AnimalBacks {

void Cat(cairo_t* cr, const BackPanel& panel);
void Fox(cairo_t* cr, const BackPanel& panel);
void Panda(cairo_t* cr, const BackPanel& panel);

}  // namespace Brimvale::AssetGen::AnimalBacks
