/*
 * Builds interface pictures from stacked shapes in fixed pixel coordinates, where later shapes
 * cover earlier ones and so give the depth. Each shape is filled or stroked before the next
 * begins, so no leftover path joins it. Coin leaves its drawing to ChipPainter.
 */
#include "interface/InterfaceArtPainter.h"

#include <numbers>

#include "common/Drawing.h"
#include "table/ChipPainter.h"

namespace Brimvale::AssetGen {

namespace {

constexpr double PI = std::numbers::pi;

}

void InterfaceArtPainter::Button(cairo_t* cr, Color base) {
  const double w = BUTTON_WIDTH;
  const double h = BUTTON_HEIGHT;
  const double radius = 26;
  // The shadow ends at y 82 and the body's outline at 79, so a strip of 3 pixels shows below the
  // button.
  Drawing::RoundedRectangle(cr, 3, 6, w - 6, h - 8, radius);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.35));
  cairo_fill(cr);
  Drawing::RoundedRectangle(cr, 3, 3, w - 6, h - 9, radius);
  Drawing::SetLinearGradient(cr, 0, 3, 0, h - 6, {{0, base.Lighter(0.18)}, {0.5, base}, {1, base.Darker(0.22)}});
  cairo_fill_preserve(cr);
  Drawing::SetColor(cr, base.Darker(0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Gloss over the upper half.
  Drawing::RoundedRectangle(cr, 10, 7, w - 20, (h - 9) * 0.45, radius - 6);
  // The gloss is 33.75 high, so RoundedRectangle cuts its corner radius from 20 to 16.875.
  Drawing::SetLinearGradient(cr, 0, 7, 0, 7 + (h - 9) * 0.45,
                             {{0, Color::Hex(0xFFFFFF, 0.55)}, {1, Color::Hex(0xFFFFFF, 0.08)}});
  cairo_fill(cr);
  // The dark outline covers 2 to 4 pixels from the left edge; this line, one pixel wide about 4.5,
  // fills exactly the next one.
  Drawing::RoundedRectangle(cr, 4.5, 4.5, w - 9, h - 12, radius - 1.5);
  Drawing::SetColor(cr, Color::Hex(0xFFFFFF, 0.25));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void InterfaceArtPainter::Panel(cairo_t* cr) {
  const double w = 600;
  const double h = 400;
  Drawing::RoundedRectangle(cr, 2, 2, w - 4, h - 4, 24);
  Drawing::SetLinearGradient(cr, 0, 0, 0, h, {{0, Color::Hex(0x1C232B, 0.92)}, {1, Color::Hex(0x0B0F13, 0.92)}});
  cairo_fill_preserve(cr);
  Drawing::SetColor(cr, Color::Hex(0xD9B45A));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Lies 6 further in than the outer border with a radius smaller by 6, so the corners of both
  // share their centres.
  Drawing::RoundedRectangle(cr, 8, 8, w - 16, h - 16, 18);
  Drawing::SetColor(cr, Color::Hex(0xD9B45A, 0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void InterfaceArtPainter::Toggle(cairo_t* cr, bool on) {
  const double w = 120;
  const double h = 60;
  Drawing::RoundedRectangle(cr, 4, 6, w - 8, h - 12, (h - 12) / 2);
  const Color track = on ? GREEN : Color::Hex(0x6B7078);
  Drawing::SetLinearGradient(cr, 0, 6, 0, h - 6, {{0, track.Darker(0.3)}, {1, track.Lighter(0.1)}});
  cairo_fill_preserve(cr);
  Drawing::SetColor(cr, track.Darker(0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The knob's centre is 30 from either end: at 90 when on, it spans 67 to 113 of a track that
  // ends at 116.
  const double knobX = on ? w - 30 : 30;
  cairo_arc(cr, knobX + 1, h / 2 + 2, 23, 0, 2 * PI);
  Drawing::SetColor(cr, Color::Hex(0x000000, 0.3));
  cairo_fill(cr);
  cairo_arc(cr, knobX, h / 2, 23, 0, 2 * PI);
  Drawing::SetLinearGradient(cr, 0, h / 2 - 23, 0, h / 2 + 23, {{0, Color::Hex(0xFFFFFF)}, {1, Color::Hex(0xD0D0D0)}});
  cairo_fill_preserve(cr);
  Drawing::SetColor(cr, Color::Hex(0x8A8A8A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void InterfaceArtPainter::Coin(cairo_t* cr) { ChipPainter::TopView(cr, 31, 31, 29, ChipPainter::GOLD); }

}  // namespace Brimvale::AssetGen
