#pragma once

#include <cairo.h>

#include <string_view>

namespace Brimvale::AssetGen {

enum class Typeface { SansBold, SerifBold };

// The DejaVu faces loaded through FreeType; one library per thread, because a
// FreeType face must not be shared between threads.
class FontLibrary {
 public:
  static FontLibrary& ForThisThread();

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  cairo_font_face_t* Face(Typeface typeface) const;

 private:
  struct Loaded;
  Loaded* _loaded;
};

// Text helpers on top of the library.
namespace Text {

void Use(cairo_t* cr, Typeface typeface, double size);

// Draws text with its ink box centred on (cx, cy); returns the ink width.
double DrawCentered(cairo_t* cr, Typeface typeface, double size, std::string_view text, double cx, double cy);

// Adds the centred text's outline to the current path, for gradients and strokes.
void CenteredPath(cairo_t* cr, Typeface typeface, double size, std::string_view text, double cx, double cy);

double InkWidth(cairo_t* cr, Typeface typeface, double size, std::string_view text);

}  // namespace Text

}  // namespace Brimvale::AssetGen
