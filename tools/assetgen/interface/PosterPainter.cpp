#include "interface/PosterPainter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "cards/CardSheet.h"
#include "cards/CardStock.h"
#include "cards/SuitSymbol.h"
#include "common/Canvas.h"
#include "common/Drawing.h"
#include "common/FontLibrary.h"
#include "table/ChipPainter.h"

namespace Brimvale::AssetGen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr const char* TITLE = "Brimvale Hold'em";

// Big lettering: a drop shadow, a dark outline and a gold face.
void Title(cairo_t* cr, const char* text, double size, double cx, double cy) {
  cairo_new_path(cr);
  Text::CenteredPath(cr, Typeface::SansBold, size, text, cx + 4, cy + 6);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.45));
  cairo_fill(cr);
  Text::CenteredPath(cr, Typeface::SansBold, size, text, cx, cy);
  Drawing::SetColor(cr, Color::Hex(0x2A1606));
  cairo_set_line_width(cr, size * 0.09);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  Drawing::SetLinearGradient(cr, 0, cy - size * 0.45, 0, cy + size * 0.4,
                             {{0, Color::Hex(0xFFF1B8)},
                              {0.45, Color::Hex(0xF2C14E)},
                              {0.55, Color::Hex(0xD99A1E)},
                              {1, Color::Hex(0xF7D774)}});
  cairo_fill(cr);
}

// Draws card sheet images in a fan turning about a point below their centres.
void Fan(cairo_t* cr, const std::vector<int>& cards, double cx, double cy, double scale, double spread, double tilt) {
  const double pivot = CardStock::HEIGHT * 1.1;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const double angle =
        tilt +
        (cards.size() == 1 ? 0 : spread * (static_cast<double>(i) / static_cast<double>(cards.size() - 1) - 0.5));
    Canvas card(CardStock::WIDTH, CardStock::HEIGHT);
    CardSheet::Paint(card.Context(), cards[i]);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, pivot);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -CardStock::WIDTH / 2.0, -pivot - CardStock::HEIGHT / 2.0);
    Drawing::RoundedRectangle(cr, 6, 8, CardStock::WIDTH, CardStock::HEIGHT, CardStock::CORNER_RADIUS);
    Drawing::SetColor(cr, Color::Hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_set_source_surface(cr, card.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

void Vignette(cairo_t* cr, double width, double height, double cx, double cy, double inner, double outer,
              double strength) {
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_pattern_t* shade = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, strength);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void SuitWallpaper(cairo_t* cr, int width, int height, Color color) {
  for (int row = 0; row * 86 < height; ++row)
    for (int column = 0; column * 92 < width + 46; ++column) {
      const auto suit = static_cast<SheetSuit>((row + column) % 4);
      const double x = column * 92 + (row % 2) * 46 + 20;
      const double y = row * 86 + 30;
      SuitSymbol::Fill(cr, suit, x, y, 30, color, row % 2 == 1);
    }
}

void Pile(cairo_t* cr, double x, double y, double radius, int count, Color a, Color b) {
  const Color colors[] = {a, a, b};
  ChipPainter::Pile(cr, x, y, radius, count, colors, 3);
}

// The felt, its suits and its shade toward the edges, with a band of light behind the name.
void LobbyFelt(cairo_t* cr, int width, int height, double bandTop, double bandHeight) {
  Canvas felt(width, height);
  cairo_t* fc = felt.Context();
  cairo_rectangle(fc, 0, 0, width, height);
  Drawing::SetRadialGradient(fc, width / 2.0, height * 0.42, 60, 900,
                             {{0, Color::Hex(0x2C8F52)}, {0.55, Color::Hex(0x17603A)}, {1, Color::Hex(0x082415)}});
  cairo_fill(fc);
  Drawing::AddGrain(felt.Surface(), 0x10BB1ULL, 0.05);
  cairo_set_source_surface(cr, felt.Surface(), 0, 0);
  cairo_paint(cr);
  SuitWallpaper(cr, width, height, Color::Hex(0x000000, 0.07));
  Vignette(cr, width, height, width / 2.0, height / 2.0, 300, 820, 0.6);

  cairo_rectangle(cr, 0, bandTop, width, bandHeight);
  Drawing::SetLinearGradient(
      cr, 0, bandTop, 0, bandTop + bandHeight,
      {{0, Color::Hex(0x000000, 0.0)}, {0.5, Color::Hex(0x000000, 0.35)}, {1, Color::Hex(0x000000, 0.0)}});
  cairo_fill(cr);
}

// The advert's ground: a glow with rays of light from behind the cards at (cx, cy).
void AdvertGlow(cairo_t* cr, int width, int height, double cx, double cy) {
  cairo_rectangle(cr, 0, 0, width, height);
  Drawing::SetRadialGradient(cr, cx, cy, 40, 860,
                             {{0, Color::Hex(0x8E2A5A)}, {0.5, Color::Hex(0x4A1548)}, {1, Color::Hex(0x1A0822)}});
  cairo_fill(cr);
  for (int i = 0; i < 24; ++i) {
    const double a0 = i * 2 * PI / 24;
    const double a1 = a0 + PI / 24;
    Drawing::Triangle(cr, cx, cy, cx + 1400 * std::cos(a0), cy + 1400 * std::sin(a0), cx + 1400 * std::cos(a1),
                      cy + 1400 * std::sin(a1));
  }
  Drawing::SetRadialGradient(cr, cx, cy, 0, 900, {{0, Color::Hex(0xFFD27A, 0.3)}, {1, Color::Hex(0xFFD27A, 0.0)}});
  cairo_fill(cr);
  Vignette(cr, width, height, cx, cy, 260, 860, 0.55);
}

// A ribbon for the slogan and a starburst for the free-chips promise, left blank:
// the game writes those words over the picture in the player's language.
void SloganRibbon(cairo_t* cr, double x, double y, double width) {
  Drawing::RoundedRectangle(cr, x, y, width, 92, 46);
  Drawing::SetLinearGradient(cr, 0, y, 0, y + 92, {{0, Color::Hex(0xF7C948)}, {1, Color::Hex(0xD98E04)}});
  cairo_fill_preserve(cr);
  Drawing::SetColor(cr, Color::Hex(0x5A2A00));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Starburst(cairo_t* cr, double cx, double cy) {
  Drawing::Star(cr, cx, cy, 108, 84, 18, 0);
  Drawing::SetRadialGradient(cr, cx, cy, 10, 110, {{0, Color::Hex(0xFFF3A0)}, {1, Color::Hex(0xF2A900)}});
  cairo_fill_preserve(cr);
  Drawing::SetColor(cr, Color::Hex(0x7A3E00));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

void PosterPainter::LobbyBackdrop(cairo_t* cr) {
  LobbyFelt(cr, WIDTH, HEIGHT, 60, 150);
  // The game's name; the kind of game goes under it as text in the player's language.
  Title(cr, TITLE, 104, WIDTH / 2.0, 128);

  // A royal flush fanned in one corner and the chips to play it with in the other.
  Fan(cr, {9, 10, 11, 12, 0}, 215, 545, 0.62, 0.9, -0.12);
  Pile(cr, 1080, 660, 34, 7, ChipPainter::RED, ChipPainter::GOLD);
  Pile(cr, 1160, 640, 34, 10, ChipPainter::BLACK, ChipPainter::BLUE);
  Pile(cr, 1130, 700, 34, 4, ChipPainter::GREEN, ChipPainter::RED);
}

void PosterPainter::LobbyBackdropUpright(cairo_t* cr) {
  constexpr double CX = UPRIGHT_WIDTH / 2.0;
  LobbyFelt(cr, UPRIGHT_WIDTH, UPRIGHT_HEIGHT, 150, 330);
  // The name on two lines, as wide as the screen allows; the kind of game goes under it.
  Title(cr, "Brimvale", 124, CX, 250);
  Title(cr, "Hold'em", 124, CX, 390);

  // The royal flush under the name, between two piles of chips; the menu fills the lower half.
  Fan(cr, {9, 10, 11, 12, 0}, CX, 720, 0.56, 0.9, 0);
  Pile(cr, 105, 800, 34, 7, ChipPainter::RED, ChipPainter::GOLD);
  Pile(cr, 160, 850, 34, 4, ChipPainter::GREEN, ChipPainter::RED);
  Pile(cr, 600, 810, 34, 10, ChipPainter::BLACK, ChipPainter::BLUE);
}

void PosterPainter::Advert(cairo_t* cr) {
  const double cx = WIDTH / 2.0;
  AdvertGlow(cr, WIDTH, HEIGHT, cx, HEIGHT * 0.56);
  Title(cr, TITLE, 92, cx, 92);
  // A royal flush in hearts, the last card lifted as if peeked at.
  Fan(cr, {35, 36, 37, 38}, cx - 40, 360, 0.78, 0.75, -0.08);
  Fan(cr, {26}, cx + 150, 330, 0.82, 0, 0.42);
  Pile(cr, 200, 560, 46, 8, ChipPainter::RED, ChipPainter::GOLD);
  Pile(cr, 290, 600, 46, 5, ChipPainter::BLUE, ChipPainter::BLACK);
  Pile(cr, 1050, 580, 46, 9, ChipPainter::GREEN, ChipPainter::GOLD);
  Pile(cr, 1140, 610, 46, 4, ChipPainter::BLACK, ChipPainter::RED);
  SloganRibbon(cr, 250, 590, 780);
  Starburst(cr, 1100, 250);
}

void PosterPainter::AdvertUpright(cairo_t* cr) {
  constexpr double CX = UPRIGHT_WIDTH / 2.0;
  AdvertGlow(cr, UPRIGHT_WIDTH, UPRIGHT_HEIGHT, CX, 900);
  Title(cr, "Brimvale", 104, CX, 190);
  Title(cr, "Hold'em", 104, CX, 305);
  // The starburst above the flush, the ribbon below it, the chips at its feet.
  Starburst(cr, 530, 560);
  Fan(cr, {35, 36, 37, 38}, CX - 70, 930, 0.68, 0.75, -0.08);
  Fan(cr, {26}, CX + 95, 905, 0.72, 0, 0.42);
  Pile(cr, 110, 1190, 46, 8, ChipPainter::RED, ChipPainter::GOLD);
  Pile(cr, 190, 1230, 46, 5, ChipPainter::BLUE, ChipPainter::BLACK);
  Pile(cr, 540, 1210, 46, 9, ChipPainter::GREEN, ChipPainter::GOLD);
  Pile(cr, 620, 1240, 46, 4, ChipPainter::BLACK, ChipPainter::RED);
  SloganRibbon(cr, 30, 1340, UPRIGHT_WIDTH - 60);
}

}  // namespace Brimvale::AssetGen
