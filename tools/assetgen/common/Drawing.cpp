/*
 * Wraps cairo for the painters: some functions set the source, some append a shape to the current
 * path, and some fill or stroke that path and clear it. The path builders keep whatever path is
 * already there, so shapes can be combined before one fill. Colour, line width, cap and join stay
 * set on the context afterwards. AddGrain works apart from all this and changes a surface's pixels
 * directly.
 */
#include "common/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/SeededRandom.h"

namespace Brimvale::AssetGen::Drawing {

namespace {

void AddStops(cairo_pattern_t* pattern, GradientStops stops) {
  for (const auto& [offset, color] : stops)
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.R, color.G, color.B, color.A);
}

// Takes over the caller's reference to the pattern. The context holds its own once the pattern is
// its source, so the pattern lives on until that source is replaced.
void UsePattern(cairo_t* cr, cairo_pattern_t* pattern, GradientStops stops) {
  AddStops(pattern, stops);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

}  // namespace

void SetColor(cairo_t* cr, Color color) { cairo_set_source_rgba(cr, color.R, color.G, color.B, color.A); }

void SetLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, GradientStops stops) {
  UsePattern(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void SetRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, GradientStops stops) {
  UsePattern(cr, cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // A radius over half the shorter side would make the arcs overlap: 100 × 40 with radius 26 gets
  // 20, which gives round ends.
  radius = std::min({radius, width / 2, height / 2});
  const double half = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -half, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, half);
  cairo_arc(cr, x + radius, y + height - radius, radius, half, 2 * half);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * half, 3 * half);
  cairo_close_path(cr);
}

// Scales a unit circle while the path is built, then restores the matrix before any stroke, so the
// outline keeps an even width. Neither radius may be zero, as cairo rejects a scale of zero.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Corners alternate between the two radii, starting at the top because y points down. With 5
// points they are 36° apart: outer at -90°, inner at -54°, outer at -18°.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
    double radius = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < sides; ++i) {
    double angle = rotation - std::numbers::pi / 2 + i * 2 * std::numbers::pi / sides;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void Triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_close_path(cr);
}

void Stroke(cairo_t* cr, Color color, double width) {
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void FillAndStroke(cairo_t* cr, Color fill, Color outline, double lineWidth) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, outline);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void StrokeRounded(cairo_t* cr, Color color, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Stroke(cr, color, width);
}

void FillAndStrokeRounded(cairo_t* cr, Color fill, Color outline, double lineWidth) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  StrokeRounded(cr, outline, lineWidth);
}

void AddGrain(cairo_surface_t* surface, unsigned long long seed, double amplitude) {
  // Cairo must finish pending drawing before the pixels are read, and be told at the end that they
  // changed.
  cairo_surface_flush(surface);
  SeededRandom random(seed);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed width × 4, so the row is found before the cast. Alpha
    // is expected in the top byte, as in cairo's ARGB32 format.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = row[x];
      const std::uint32_t alpha = pixel >> 24;
      // One draw per pixel, shared by its three channels to keep the hue. With amplitude 0.05 a
      // factor may be 1.04: a channel of 250 becomes 260 and is cut to an alpha of 255.
      const double factor = 1.0 + amplitude * (2.0 * random.Uniform() - 1.0);
      std::uint32_t result = alpha << 24;
      for (int shift = 0; shift < 24; shift += 8) {
        // Premultiplied channels must stay at or below alpha.
        double channel = ((pixel >> shift) & 0xFF) * factor;
        auto value = static_cast<std::uint32_t>(std::clamp(std::lround(channel), 0L, static_cast<long>(alpha)));
        result |= value << shift;
      }
      row[x] = result;
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace Brimvale::AssetGen::Drawing
