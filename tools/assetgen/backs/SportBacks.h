/*
 * Declares three sports card-back painters, each given a cairo context and a panel.
 */
#pragma once

#include "backs/BackPanel.h"

namespace Brimvale::AssetGen::SportBacks {

void Football(cairo_t* cr, const BackPanel& panel);
void Basketball(cairo_t* cr, const BackPanel& panel);
void Tennis(cairo_t* cr, const BackPanel& panel);

}  // namespace Brimvale::AssetGen::SportBacks
