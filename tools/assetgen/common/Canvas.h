#pragma once

#include <cairo.h>

#include <filesystem>

namespace Brimvale::AssetGen {

// An ARGB image surface with its drawing context; saved as a PNG.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return _context; }
  cairo_surface_t* Surface() const { return _surface; }
  int Width() const { return _width; }
  int Height() const { return _height; }

  void SavePng(const std::filesystem::path& path) const;

 private:
  int _width;
  int _height;
  cairo_surface_t* _surface;
  cairo_t* _context;
};

}  // namespace Brimvale::AssetGen
