#include "portraits/AvatarPainter.h"

#include <numbers>

#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

namespace {

constexpr double CX = PortraitPart::CX;
constexpr double ZOOM = 1.1;
constexpr double ZOOM_CENTRE_Y = 118;

}  // namespace

// The parts are laid on from the back: hair that falls behind the head first, the hat last.
void AvatarPainter::Paint(cairo_t* cr, const AvatarTraits& traits) {
  BackdropPainter backdrop(cr, traits);
  ClothesPainter clothes(cr, traits);
  FacePainter face(cr, traits);
  EyesPainter eyes(cr, traits);
  HairPainter hair(cr, traits);

  backdrop.Backdrop();
  cairo_save(cr);
  cairo_arc(cr, CX, CX, PortraitPart::BACKDROP_RADIUS, 0, 2 * std::numbers::pi);
  cairo_clip(cr);
  // The character is drawn a little larger than its layout so the face fills the seat's small circle.
  cairo_translate(cr, CX, ZOOM_CENTRE_Y);
  cairo_scale(cr, ZOOM, ZOOM);
  cairo_translate(cr, -CX, -ZOOM_CENTRE_Y);
  hair.HairBehind();
  clothes.Body();
  face.Neck();
  clothes.RolledCollar();
  face.Ears();
  face.Head();
  face.Cheeks();
  eyes.Eyes();
  eyes.Brows();
  face.Nose();
  BeardPainter(cr, traits).Beard();
  MouthPainter(cr, traits).Mouth();
  hair.HairInFront();
  GlassesPainter(cr, traits).Glasses();
  HatPainter(cr, traits).Hat();
  cairo_restore(cr);
  backdrop.Rim();
}

}  // namespace Brimvale::AssetGen
