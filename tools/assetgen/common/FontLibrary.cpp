/*
 * Opens two FreeType fonts, wraps them as cairo font faces, and draws or measures text with them.
 * Each thread builds its own library on its first call to ForThisThread and frees it when the
 * thread ends. The Text functions all go through Use, which sets face, size and font options on
 * the context, so even measuring a text changes the context's font.
 */
#include "common/FontLibrary.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace Brimvale::AssetGen {

struct FontLibrary::Loaded {
  FT_Library Library = nullptr;
  FT_Face SansBold = nullptr;
  FT_Face SerifBold = nullptr;
  cairo_font_face_t* SansBoldFace = nullptr;
  cairo_font_face_t* SerifBoldFace = nullptr;
};

namespace {

FT_Face LoadFace(FT_Library library, const char* path) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path, 0, &face) != 0) throw std::runtime_error(std::string("Cannot load font ") + path);
  return face;
}

}  // namespace

FontLibrary& FontLibrary::ForThisThread() {
  thread_local FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() : _loaded(new Loaded) {
  if (FT_Init_FreeType(&_loaded->Library) != 0) throw std::runtime_error("Cannot start FreeType");
  _loaded->SansBold = LoadFace(_loaded->Library, ASSETGEN_SANS_BOLD_FONT);
  _loaded->SerifBold = LoadFace(_loaded->Library, ASSETGEN_SERIF_BOLD_FONT);
  _loaded->SansBoldFace = cairo_ft_font_face_create_for_ft_face(_loaded->SansBold, 0);
  _loaded->SerifBoldFace = cairo_ft_font_face_create_for_ft_face(_loaded->SerifBold, 0);
}

FontLibrary::~FontLibrary() {
  // Released from the top down: cairo's faces refer to the FreeType faces, which in turn belong to
  // the library.
  cairo_font_face_destroy(_loaded->SansBoldFace);
  cairo_font_face_destroy(_loaded->SerifBoldFace);
  FT_Done_Face(_loaded->SansBold);
  FT_Done_Face(_loaded->SerifBold);
  FT_Done_FreeType(_loaded->Library);
  delete _loaded;
}

cairo_font_face_t* FontLibrary::Face(Typeface typeface) const {
  return typeface == Typeface::SansBold ? _loaded->SansBoldFace : _loaded->SerifBoldFace;
}

namespace Text {

void Use(cairo_t* cr, Typeface typeface, double size) {
  cairo_set_font_face(cr, FontLibrary::ForThisThread().Face(typeface));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Outlines, not hinted bitmaps: the same shapes at every scale.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Metrics are not rounded to whole pixels, so measured widths stay in proportion to the font
  // size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void CenteredPath(cairo_t* cr, Typeface typeface, double size, std::string_view text, double cx, double cy) {
  Use(cr, typeface, size);
  // Cairo needs a terminated string, which a string_view does not promise.
  std::string copy(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, copy.c_str(), &extents);
  // The bearings lead from the text's origin to the top left of its ink, so the ink is centred and
  // not the baseline. With x_bearing 2 and width 40, a centre of 100 starts the text at 78 and the
  // ink covers 80 to 120.
  cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2, cy - extents.y_bearing - extents.height / 2);
  cairo_text_path(cr, copy.c_str());
}

double DrawCentered(cairo_t* cr, Typeface typeface, double size, std::string_view text, double cx, double cy) {
  // Drops any path left over, which would otherwise be filled along with the text.
  cairo_new_path(cr);
  CenteredPath(cr, typeface, size, text, cx, cy);
  cairo_fill(cr);
  return InkWidth(cr, typeface, size, text);
}

double InkWidth(cairo_t* cr, Typeface typeface, double size, std::string_view text) {
  Use(cr, typeface, size);
  std::string copy(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, copy.c_str(), &extents);
  return extents.width;
}

}  // namespace Text

}  // namespace Brimvale::AssetGen
