/*
 * Supplies the repeating grid and the framed circle that the back designs build on. Both take
 * callbacks and work out positions from the panel's centre.
 */
#include "backs/BackPanel.h"

#include <numbers>

#include "common/Drawing.h"

namespace Brimvale::AssetGen {

// Both steps must be above zero, as they are divisors. The extra 2 overshoots the edge: height 300
// at step 40 gives 3 + 2 = 5 rows each way, reaching 200 where the edge is at 150.
void BackPanel::Tile(double stepX, double stepY, bool staggered,
                     const std::function<void(double, double, int, int)>& draw) const {
  // The grid is centred on the panel so the pattern looks the same from both ends.
  const int rows = static_cast<int>(Height / stepY / 2) + 2;
  const int columns = static_cast<int>(Width / stepX / 2) + 2;
  for (int row = -rows; row <= rows; ++row)
    for (int column = -columns; column <= columns; ++column) {
      const double shift = staggered && (row % 2 != 0) ? stepX / 2 : 0;
      draw(CentreX() + column * stepX + shift, CentreY() + row * stepY, row, column);
    }
}

void BackPanel::Medallion(cairo_t* cr, double radius, Color fill, Color ring,
                          const std::function<void()>& inside) const {
  const double cx = CentreX();
  const double cy = CentreY();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius + 9, 0, 2 * std::numbers::pi);
  Drawing::SetColor(cr, Base.Darker(0.35));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radius + 6, 0, 2 * std::numbers::pi);
  Drawing::SetColor(cr, ring);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  Drawing::SetRadialGradient(cr, cx, cy - radius * 0.3, radius * 0.1, radius * 1.2,
                             {{0, fill.Lighter(0.12)}, {1, fill.Darker(0.1)}});
  // Keeps the circle as the path, since the clip below is made from it.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  inside();
  cairo_restore(cr);
  // Cairo's restore brings back the clip but not the path, so whatever inside left is dropped
  // before the ring's middle line.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius + 3, 0, 2 * std::numbers::pi);
  Drawing::SetColor(cr, Base.Darker(0.35));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace Brimvale::AssetGen
