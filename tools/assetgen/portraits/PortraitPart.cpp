/*
 * Turns a sitter's traits into the measurements and colours that the painters share. The traits
 * are kept by reference, so they must outlive the part.
 */
#include "portraits/PortraitParts.h"

namespace Brimvale::AssetGen {

namespace {

FaceGeometry GeometryOf(FaceShape shape) {
  switch (shape) {
    case FaceShape::Oval: return {54, 42, 16, 64};
    case FaceShape::Round: return {58, 52, 24, 60};
    case FaceShape::Square: return {56, 54, 32, 62};
    case FaceShape::Heart: return {58, 36, 10, 64};
    case FaceShape::Long: return {50, 44, 20, 70};
  }
  return {54, 42, 16, 64};
}

}  // namespace

PortraitPart::PortraitPart(cairo_t* cr, const AvatarTraits& traits)
    : _cr(cr),
      _traits(traits),
      _face(GeometryOf(traits.Face)),
      _skin(AvatarCast::SkinTone(traits.Skin)),
      _skinShade(_skin.Darker(0.22)),
      _hair(traits.HairColor),
      _hairShade(traits.HairColor.Darker(0.3)) {
  // Face height moves the top and chin but not the eyes or mouth: an oval face spans 58 to 186,
  // with eyes at 126 and mouth at 160.
  _top = _centreY - _face.HalfHeight;
  _chin = _centreY + _face.HalfHeight;
  _eyeY = _centreY + 4;
  _mouthY = _centreY + 38;
}

}  // namespace Brimvale::AssetGen
