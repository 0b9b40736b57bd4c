/*
 * Declares three geometric card-back painters with a common signature, so callers can treat them
 * alike.
 */
#pragma once

#include "backs/BackPanel.h"

namespace Brimvale::AssetGen::GeometricBacks {

void Argyle(cairo_t* cr, const BackPanel& panel);
void Guilloche(cairo_t* cr, const BackPanel& panel);
void Sunburst(cairo_t* cr, const BackPanel& panel);

}  // namespace Brimvale::AssetGen::GeometricBacks
