#pragma once

#include <cairo.h>

#include <numbers>

#include "common/Drawing.h"
#include "portraits/AvatarCast.h"
#include "portraits/AvatarPainter.h"

namespace Brimvale::AssetGen {

struct FaceGeometry {
  double CheekHalfWidth;
  double JawHalfWidth;
  double ChinHalfWidth;
  double HalfHeight;
};

// What every part of a portrait draws from: the sitter's traits and the
// geometry and colours they imply. Each part below draws one thing.
class PortraitPart {
 public:
  static constexpr double CX = AvatarPainter::SIZE / 2.0;  // the centre, across and down
  static constexpr double BACKDROP_RADIUS = 126;

  PortraitPart(cairo_t* cr, const AvatarTraits& traits);

 protected:
  static constexpr double PI = std::numbers::pi;
  static constexpr Color FEATURE = Color::Hex(0x2B1D1A);
  static constexpr Color WHITE = Color::Hex(0xFFFFFF);

  // Portraits are inked with rounded strokes, outlines a little heavier by default.
  static void Stroke(cairo_t* cr, Color color, double width) { Drawing::StrokeRounded(cr, color, width); }
  static void Fill(cairo_t* cr, Color fill, Color outline, double width = 2.2) {
    Drawing::FillAndStrokeRounded(cr, fill, outline, width);
  }

  double W() const { return _face.CheekHalfWidth; }
  bool Covers(HatStyle hat) const { return _traits.Hat == hat; }
  bool CrownHidden() const {
    return Covers(HatStyle::Beanie) || Covers(HatStyle::Cap) || Covers(HatStyle::Fedora) || Covers(HatStyle::Cowboy);
  }

  cairo_t* _cr;
  const AvatarTraits& _traits;
  FaceGeometry _face;
  Color _skin;
  Color _skinShade;
  Color _hair;
  Color _hairShade;
  double _centreY = 122;
  double _top;
  double _chin;
  double _eyeY;
  double _mouthY;
};

// The round coloured backdrop behind the sitter and the light rim round it.
class BackdropPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Backdrop();
  void Rim();
};

// The shoulders and what the sitter wears on them.
class ClothesPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Body();
  void RolledCollar();

 private:
  void NeckOpening(double halfWidth, double depth);
};

// The skin: neck, ears, the head itself, cheeks and nose.
class FacePainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Neck();
  void Ears();
  void Head();
  void Cheeks();
  void Nose();

 private:
  void FacePath();
};

// The eyes and the brows above them.
class EyesPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Eyes();
  void Brows();

 private:
  Color BrowColor() const;
};

// The mouth, smiling one way or another.
class MouthPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Mouth();
};

// A beard, moustache, goatee or stubble, if any.
class BeardPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Beard();

 private:
  void StubbleDots();
  void Moustache(double halfWidth);
};

// The hair: the part behind the head and the part over it.
class HairPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void HairBehind();
  void HairInFront();

 private:
  void CapPath(double lift, double hairline);
  void HairFill();
  void Spikes(double baseY, int count, double height);
};

// Glasses or sunglasses, if any.
class GlassesPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Glasses();
};

// A hat, headband or flower, if any.
class HatPainter : public PortraitPart {
 public:
  using PortraitPart::PortraitPart;
  void Hat();
};

}  // namespace Brimvale::AssetGen
