#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "common/Color.h"

namespace Brimvale::AssetGen::Drawing {

using GradientStops = std::initializer_list<std::pair<double, Color>>;

void SetColor(cairo_t* cr, Color color);
void SetLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, GradientStops stops);
void SetRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, GradientStops stops);

// Path builders: each starts a new sub-path and leaves it for the caller to fill or stroke.
void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void RegularPolygon(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation);
void Triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2);

// Strokes the current path with round caps, clearing the path.
void Stroke(cairo_t* cr, Color color, double width);

// Fills the current path and strokes its outline, clearing the path.
void FillAndStroke(cairo_t* cr, Color fill, Color outline, double lineWidth);

// The same two with round joins as well as round caps, for lines that bend sharply.
void StrokeRounded(cairo_t* cr, Color color, double width);
void FillAndStrokeRounded(cairo_t* cr, Color fill, Color outline, double lineWidth);

// Runs `draw` twice: as given, then turned half a circle about the centre of a
// width × height box at the origin, as the two ends of a card are drawn.
template <typename Draw>
void TwiceTurned(cairo_t* cr, double width, double height, Draw draw) {
  draw();
  cairo_save(cr);
  cairo_translate(cr, width, height);
  cairo_scale(cr, -1, -1);
  draw();
  cairo_restore(cr);
}

// Scatters fine grain over a surface, multiplying each pixel's colour by 1 ± amplitude.
void AddGrain(cairo_surface_t* surface, unsigned long long seed, double amplitude);

}  // namespace Brimvale::AssetGen::Drawing
