#pragma once

#include <cairo.h>

#include <functional>

#include "common/Color.h"

namespace Brimvale::AssetGen {

// The coloured panel inside a card back's white border, and the drawing aids
// that every back design shares.
struct BackPanel {
  double X;
  double Y;
  double Width;
  double Height;
  Color Base;

  double CentreX() const { return X + Width / 2; }
  double CentreY() const { return Y + Height / 2; }

  // Calls `draw(x, y, row, column)` on a grid covering the panel, every other row shifted half a step.
  void Tile(double stepX, double stepY, bool staggered,
            const std::function<void(double, double, int, int)>& draw) const;

  // A round medallion with a double ring, filled with `fill`; leaves the clip inside it while `inside` runs.
  void Medallion(cairo_t* cr, double radius, Color fill, Color ring, const std::function<void()>& inside) const;
};

}  // namespace Brimvale::AssetGen
