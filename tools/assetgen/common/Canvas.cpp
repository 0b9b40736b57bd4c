/*
 * Owns an image surface and the context that draws on it, from construction to destruction, and
 * writes the surface to a PNG file.
 */
#include "common/Canvas.h"

#include <stdexcept>

namespace Brimvale::AssetGen {

Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _context(cairo_create(_surface)) {
  cairo_set_antialias(_context, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(_context);
  cairo_surface_destroy(_surface);
}

void Canvas::SavePng(const std::filesystem::path& path) const {
  // Flushing completes pending drawing before the pixels are read.
  cairo_surface_flush(_surface);
  if (cairo_surface_write_to_png(_surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace Brimvale::AssetGen
