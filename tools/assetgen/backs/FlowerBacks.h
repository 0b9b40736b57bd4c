/*
 * Declares three card-back painters that take a cairo context and the panel to decorate.
 */
#pragma once

#include "backs/BackPanel.h"

namespace Brimvale::AssetGen::FlowerBacks {

void Daisies(cairo_t* cr, const BackPanel& panel);
void Tulips(cairo_t* cr, const BackPanel& panel);
void Blossom(cairo_t* cr, const BackPanel& panel);

}  // namespace Brimvale::AssetGen::FlowerBacks
