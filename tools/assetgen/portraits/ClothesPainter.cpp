/*
 * Paints the garment in two passes, because the neck has to go between them. Body() lays down the
 * shoulders and the neckline details, then FacePainter::Neck() covers the middle of the opening,
 * and RolledCollar() adds the one garment part that lies over the neck. The shapes use fixed
 * coordinates, apart from the rolled collar, which follows the chin.
 */
#include "common/Drawing.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

void ClothesPainter::Body() {
  const Color cloth = _traits.ClothesColor;
  const Color clothShade = cloth.Darker(0.25);
  // The hood has to be painted before the torso, whose shoulders then cover its lower part.
  if (_traits.Clothes == ClothesStyle::Hoodie) {
    // The hood lies around the neck behind the head.
    Drawing::Ellipse(_cr, CX, 200, 74, 30);
    Fill(_cr, cloth.Darker(0.12), clothShade);
  }
  cairo_new_path(_cr);
  // The lower edge lies at 260, below the 256 high canvas, so its outline is not seen.
  cairo_move_to(_cr, 14, 260);
  cairo_curve_to(_cr, 18, 224, 50, 206, 92, 200);
  cairo_line_to(_cr, 164, 200);
  cairo_curve_to(_cr, 206, 206, 238, 224, 242, 260);
  cairo_close_path(_cr);
  Drawing::SetLinearGradient(_cr, 0, 196, 0, 256, {{0, cloth.Lighter(0.08)}, {1, cloth.Darker(0.1)}});
  // Keeps the path so that the same shape can be outlined next.
  cairo_fill_preserve(_cr);
  Stroke(_cr, clothShade, 2.2);

  switch (_traits.Clothes) {
    case ClothesStyle::TShirt:
      NeckOpening(16, 10);
      cairo_new_path(_cr);
      // Angles grow clockwise on the canvas because y points down, so 0.15 to 0.85 of PI is the
      // lower part of the circle: a neckband that sags under the throat.
      cairo_arc(_cr, CX, 196, 24, 0.15 * PI, 0.85 * PI);
      Stroke(_cr, clothShade, 4);
      break;
    case ClothesStyle::VNeck:
      cairo_new_path(_cr);
      // The V is its own skin-coloured triangle down to y = 234, so this style needs no
      // NeckOpening().
      Drawing::Triangle(_cr, CX - 26, 199, CX, 234, CX + 26, 199);
      Fill(_cr, _skin, clothShade, 3);
      break;
    case ClothesStyle::Collar:
      NeckOpening(14, 8);
      // Each pass mirrors the same points about CX by flipping the sign of side.
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(_cr);
        Drawing::Triangle(_cr, CX + side * 4, 214, CX + side * 30, 196, CX + side * 32, 222);
        Fill(_cr, cloth.Lighter(0.55), clothShade, 2);
      }
      for (double y : {226.0, 242.0}) {
        Drawing::Ellipse(_cr, CX, y, 2.6, 2.6);
        Drawing::SetColor(_cr, clothShade);
        cairo_fill(_cr);
      }
      break;
    case ClothesStyle::Hoodie:
      NeckOpening(18, 10);
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX + side * 12, 210);
        cairo_curve_to(_cr, CX + side * 14, 226, CX + side * 10, 236, CX + side * 12, 248);
        Stroke(_cr, WHITE.WithAlpha(0.9), 3);
      }
      break;
    // Nothing is drawn here because the collar would be covered by the neck. RolledCollar() draws
    // it later.
    case ClothesStyle::Turtleneck: break;
    case ClothesStyle::Suit:
      // The layers go from the inside out: shirt front, neck opening, tie, then the lapels.
      // Another order would put the shirt over the tie.
      cairo_new_path(_cr);
      Drawing::Triangle(_cr, CX - 30, 199, CX, 250, CX + 30, 199);
      Fill(_cr, Color::Hex(0xF7F7F7), Color::Hex(0xBBBBBB), 1.5);
      NeckOpening(12, 6);
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 6, 208);
      cairo_line_to(_cr, CX + 6, 208);
      cairo_line_to(_cr, CX + 9, 246);
      cairo_line_to(_cr, CX, 256);
      cairo_line_to(_cr, CX - 9, 246);
      cairo_close_path(_cr);
      Fill(_cr, Color::Hex(0xC0392B), Color::Hex(0x7B241C), 1.5);
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX + side * 30, 199);
        cairo_line_to(_cr, CX + side * 8, 256);
        cairo_line_to(_cr, CX + side * 44, 256);
        cairo_line_to(_cr, CX + side * 48, 204);
        cairo_close_path(_cr);
        Fill(_cr, cloth.Darker(0.12), clothShade.Darker(0.2), 2);
      }
      break;
  }
}

// A turtleneck's collar rolls up over the neck, under the chin.
void ClothesPainter::RolledCollar() {
  // AvatarPainter calls this for each portrait, so the other garments must leave here without
  // drawing.
  if (_traits.Clothes != ClothesStyle::Turtleneck) return;
  const Color cloth = _traits.ClothesColor;
  const Color clothShade = cloth.Darker(0.25);
  cairo_new_path(_cr);
  // The height is chosen so that the bottom stays at 212 for any chin. With _chin at 170, the
  // collar starts at 160 and is 52 high.
  Drawing::RoundedRectangle(_cr, CX - 30, _chin - 10, 60, 212 - _chin + 10, 12);
  Fill(_cr, cloth.Lighter(0.05), clothShade, 2);
  // The ribs are collected into one path and stroked together. With _chin at 170 they fall at 170,
  // 177 and so on up to 205.
  for (double y = _chin; y < 208; y += 7) {
    cairo_move_to(_cr, CX - 24, y);
    cairo_line_to(_cr, CX + 24, y);
  }
  Stroke(_cr, clothShade.WithAlpha(0.6), 1.5);
}

// The curve does not reach its control points at 204 + depth. With a depth of 10 they lie at 214,
// and the lowest point is 0.25 * 198 + 0.75 * 214 = 210.
void ClothesPainter::NeckOpening(double halfWidth, double depth) {
  cairo_new_path(_cr);
  cairo_move_to(_cr, CX - halfWidth - 8, 198);
  cairo_curve_to(_cr, CX - halfWidth, 204 + depth, CX + halfWidth, 204 + depth, CX + halfWidth + 8, 198);
  cairo_close_path(_cr);
  Drawing::SetColor(_cr, _skinShade);
  cairo_fill(_cr);
}

}  // namespace Brimvale::AssetGen
