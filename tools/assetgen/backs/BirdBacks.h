/*
 * Declares three bird designs, which paint over a panel already filled and clipped.
 */
#pragma once

#include "backs/BackPanel.h"

namespace Brimvale::AssetGen::BirdBacks {

void Owl(cairo_t* cr, const BackPanel& panel);
void Swallows(cairo_t* cr, const BackPanel& panel);
void Flamingo(cairo_t* cr, const BackPanel& panel);

}  // namespace Brimvale::AssetGen::BirdBacks
