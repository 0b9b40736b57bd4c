/*
 * Draws the chosen beard over the finished face, scaled to the jaw, chin and mouth positions of
 * the face shape. Beard() picks the style, builds an outline and either fills it or passes it on
 * as the current path to StubbleDots(). Moustache() is shared by three of the styles.
 * AvatarPainter paints the mouth afterwards, so the beard must leave room for it but need not
 * avoid it.
 */
#include "common/Drawing.h"
#include "common/SeededRandom.h"
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

void BeardPainter::Beard() {
  const double h = _face.HalfHeight;
  const double cy = _centreY;
  switch (_traits.Beard) {
    case BeardStyle::None: return;
    case BeardStyle::Full:
      cairo_new_path(_cr);
      // The outline runs from one side of the face under the chin to the other, then returns above
      // the mouth. The lower edge reaches 14 below the chin, so the beard hides the jaw line.
      cairo_move_to(_cr, CX - W(), cy);
      cairo_curve_to(_cr, CX - W(), cy + h * 0.55, CX - _face.JawHalfWidth, _chin + 6, CX, _chin + 14);
      cairo_curve_to(_cr, CX + _face.JawHalfWidth, _chin + 6, CX + W(), cy + h * 0.55, CX + W(), cy);
      cairo_curve_to(_cr, CX + W() - 6, cy + 16, CX + 26, _mouthY - 16, CX, _mouthY - 12);
      cairo_curve_to(_cr, CX - 26, _mouthY - 16, CX - W() + 6, cy + 16, CX - W(), cy);
      cairo_close_path(_cr);
      Fill(_cr, _hair, _hairShade, 2);
      // Opens a skin-coloured patch for the mouth. It must follow the beard fill, which would
      // cover it, and precede the moustache, which overlaps its upper edge.
      Drawing::Ellipse(_cr, CX, _mouthY + 2, 19, 10);
      Drawing::SetColor(_cr, _skin.Darker(0.06));
      cairo_fill(_cr);
      Moustache(22);
      return;
    case BeardStyle::Moustache: Moustache(22); return;
    // A small tuft from just below the mouth past the chin, with a moustache of half width 16
    // instead of 22 to match it.
    case BeardStyle::Goatee:
      cairo_new_path(_cr);
      cairo_move_to(_cr, CX - 14, _mouthY + 10);
      cairo_curve_to(_cr, CX - 14, _chin + 6, CX + 14, _chin + 6, CX + 14, _mouthY + 10);
      cairo_close_path(_cr);
      Fill(_cr, _hair, _hairShade, 2);
      Moustache(16);
      return;
    case BeardStyle::Stubble:
      cairo_new_path(_cr);
      // Starts 2 inside the side of the face and ends at the chin, so the shadow stays on the skin
      // where the full beard spreads past it.
      cairo_move_to(_cr, CX - W() + 2, cy + 8);
      cairo_curve_to(_cr, CX - W(), cy + h * 0.6, CX - _face.JawHalfWidth, _chin, CX, _chin);
      cairo_curve_to(_cr, CX + _face.JawHalfWidth, _chin, CX + W(), cy + h * 0.6, CX + W() - 2, cy + 8);
      cairo_curve_to(_cr, CX + 30, _mouthY - 10, CX - 30, _mouthY - 10, CX - W() + 2, cy + 8);
      cairo_close_path(_cr);
      StubbleDots();
      return;
  }
}

// Fills the current path with a light shadow peppered with short hairs.
void BeardPainter::StubbleDots() {
  cairo_save(_cr);
  // Preserving the path lets the next fill still use it, while the clip cuts off hairs that stray
  // outside the outline. The surrounding save and restore keep the clip from affecting later
  // parts.
  cairo_clip_preserve(_cr);
  Drawing::SetColor(_cr, _hair.WithAlpha(0.22));
  cairo_fill(_cr);
  // A fixed seed gives the same pattern of hairs on each run.
  SeededRandom random("stubble");
  // Hairs sit on a grid 4 apart and move by up to 1.5 each way, so neighbouring centres keep at
  // least 1 between them (4 - 3) and no regular rows show.
  for (double y = _centreY; y < _chin + 4; y += 4)
    for (double x = CX - W(); x < CX + W(); x += 4)
      Drawing::Ellipse(_cr, x + random.Range(-1.5, 1.5), y + random.Range(-1.5, 1.5), 0.6, 0.6);
  Drawing::SetColor(_cr, _hair.Darker(0.2).WithAlpha(0.35));
  cairo_fill(_cr);
  cairo_restore(_cr);
}

// Only the width scales with halfWidth. The heights are fixed offsets from the mouth, and the tips
// end 1 above _mouthY.
void BeardPainter::Moustache(double halfWidth) {
  cairo_new_path(_cr);
  cairo_move_to(_cr, CX, _mouthY - 12);
  cairo_curve_to(_cr, CX + halfWidth * 0.5, _mouthY - 16, CX + halfWidth, _mouthY - 10, CX + halfWidth, _mouthY - 1);
  cairo_curve_to(_cr, CX + halfWidth * 0.6, _mouthY - 7, CX + halfWidth * 0.3, _mouthY - 5, CX, _mouthY - 6);
  cairo_curve_to(_cr, CX - halfWidth * 0.3, _mouthY - 5, CX - halfWidth * 0.6, _mouthY - 7, CX - halfWidth,
                 _mouthY - 1);
  cairo_curve_to(_cr, CX - halfWidth, _mouthY - 10, CX - halfWidth * 0.5, _mouthY - 16, CX, _mouthY - 12);
  cairo_close_path(_cr);
  Fill(_cr, _hair, _hairShade, 1.8);
}

}  // namespace Brimvale::AssetGen
