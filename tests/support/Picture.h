#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Brimvale::Testing {

// A PNG read back through cairo, with its pixels' alpha and colour: how the tool tests look at
// the pictures the generator and the photo tool write.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& path) : _surface(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Picture() { cairo_surface_destroy(_surface); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Loaded() const { return cairo_surface_status(_surface) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(_surface); }
  int Height() const { return cairo_image_surface_get_height(_surface); }
  bool HasAlpha() const { return cairo_image_surface_get_format(_surface) == CAIRO_FORMAT_ARGB32; }

  int AlphaAt(int x, int y) const { return static_cast<int>(PixelAt(x, y) >> 24); }

  struct Rgb {
    int Red, Green, Blue;
  };
  Rgb ColourAt(int x, int y) const {
    const std::uint32_t pixel = PixelAt(x, y);
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
  }
  // Every pixel's colour without its alpha, row by row.
  std::vector<std::uint32_t> Colours() const {
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) colours.push_back(PixelAt(x, y) & 0xFFFFFF);
    return colours;
  }

 private:
  // Premultiplied ARGB, as cairo keeps it.
  std::uint32_t PixelAt(int x, int y) const {
    cairo_surface_flush(_surface);
    const unsigned char* row = cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }

  cairo_surface_t* _surface;
};

}  // namespace Brimvale::Testing
