/*
 * Defines the vocabulary of a portrait: one enum for each feature with variants, a plain struct
 * that combines them, and the class that serves the finished characters. The painters switch on
 * these enums, so a new enumerator also needs a drawing case in the matching painter.
 */
#pragma once

#include <array>

#include "common/Color.h"

namespace Brimvale::AssetGen {

enum class FaceShape { Oval, Round, Square, Heart, Long };
enum class HairStyle {
  Bald,
  Buzz,
  Short,
  SidePart,
  Spiky,
  Curly,
  Afro,
  Bob,
  Long,
  Ponytail,
  Bun,
  Braids,
  Mohawk,
  Wavy,
  Pixie
};
enum class EyeStyle { Round, Smiling, Lashes, Sleepy };
enum class BrowStyle { Thin, Thick, Arched };
enum class MouthStyle { Smile, Grin, Laugh, Smirk };
enum class BeardStyle { None, Full, Moustache, Goatee, Stubble };
enum class GlassesStyle { None, Round, Square, Sunglasses };
enum class HatStyle { None, Beanie, Cap, Fedora, Cowboy, Beret, Headband, Flower };
enum class ClothesStyle { TShirt, Collar, Hoodie, Turtleneck, VNeck, Suit };

// Everything that makes one portrait's character.
struct AvatarTraits {
  // Keep the order of the fields: the cast table names them in this order, and C++ rejects
  // designated initialisers that are out of order.
  Color Backdrop = Color::Hex(0x7EC8E3);
  int Skin = 1;  // 0 lightest .. 5 darkest
  FaceShape Face = FaceShape::Oval;
  HairStyle Hair = HairStyle::Short;
  Color HairColor = Color::Hex(0x3B2418);
  EyeStyle Eyes = EyeStyle::Round;
  Color Iris = Color::Hex(0x5A3A22);
  BrowStyle Brows = BrowStyle::Thick;
  MouthStyle Mouth = MouthStyle::Smile;
  BeardStyle Beard = BeardStyle::None;
  GlassesStyle Glasses = GlassesStyle::None;
  HatStyle Hat = HatStyle::None;
  // Has a visible use only when Hat is not None, so a hatless entry can leave it out.
  Color HatColor = Color::Hex(0xC0392B);
  bool Earrings = false;
  ClothesStyle Clothes = ClothesStyle::TShirt;
  Color ClothesColor = Color::Hex(0x3D6CB9);
  bool Lipstick = false;
  bool Freckles = false;
};

// The 46 characters: 0-27 sit at the table as computer players, 28-45 are the human's choices.
class AvatarCast {
 public:
  // Fixes the array size, and AvatarSheet.cpp asserts that it equals the sheet's own count.
  static constexpr int COUNT = 46;
  static const std::array<AvatarTraits, COUNT>& All();
  static Color SkinTone(int skin);
};

}  // namespace Brimvale::AssetGen
