/*
 * Holds the fixed table of characters that the avatar portraits are painted from, together with
 * the palette the table draws on. AvatarSheet::Paint takes an entry from All() by index and hands
 * it to AvatarPainter, whose part painters read the fields one by one. The position of an entry is
 * therefore its identity, because the same number also ends up in the image name. SkinTone
 * separately turns the small Skin number of an entry into a colour. Nothing in the table changes
 * once it is built, so the same entry gives the same traits each time.
 */
#include "portraits/AvatarCast.h"

namespace Brimvale::AssetGen {

namespace {

using F = FaceShape;
using H = HairStyle;
using E = EyeStyle;
using B = BrowStyle;
using M = MouthStyle;
using Beard = BeardStyle;
using G = GlassesStyle;
using Hat = HatStyle;
using C = ClothesStyle;

// Hair colours are shared by name across the table, so editing one constant recolours each
// portrait that names it, brows and beard included, since those are mixed from the hair colour
// too. Values are written as 0xRRGGBB: here red is 0x1F, green 0x1A and blue 0x18.
constexpr Color BLACK_HAIR = Color::Hex(0x1F1A18);
// Equal to the default HairColor in AvatarTraits, but the two are separate literals, so a change
// here does not alter the default.
constexpr Color DARK_BROWN = Color::Hex(0x3B2418);
constexpr Color BROWN = Color::Hex(0x6B4226);
constexpr Color AUBURN = Color::Hex(0x9A3B1B);
constexpr Color GINGER = Color::Hex(0xD0702A);
// The channels add up to (230 + 192 + 106) / 255, about 2.07. That is just under the 2.2 limit in
// EyesPainter::BrowColor, so blonde brows are darkened by only 0.15.
constexpr Color BLONDE = Color::Hex(0xE6C06A);
// The channels add up to about 2.64, which is over the 2.2 limit in EyesPainter::BrowColor, so
// these brows get the stronger 0.35 darkening. Making the colour much deeper would drop it below
// the limit and change how its brows are mixed.
constexpr Color PLATINUM = Color::Hex(0xEFE6CC);
// Also given to a bald character, entry 6. A bald head still needs a hair colour because its brows
// and goatee are painted with it.
constexpr Color GREY = Color::Hex(0x9E9E9E);
// About 2.71 when the channels are added, so it is over the brow limit as well. The bald entry 22
// gets its full beard from this colour.
constexpr Color WHITE_HAIR = Color::Hex(0xE6E6E6);
constexpr Color BLUE_HAIR = Color::Hex(0x3A6FD8);
constexpr Color PINK_HAIR = Color::Hex(0xE86BA8);
constexpr Color PURPLE_HAIR = Color::Hex(0x7B4FC9);
// Only entry 42, the one with the red mohawk, uses this colour.
constexpr Color RED_HAIR = Color::Hex(0xD63A2F);

// Iris colours show only where the eyes are not EyeStyle::Smiling, because that style is drawn as
// one curved stroke with no iris. This is why some Smiling entries leave Iris out, and why setting
// it on the others has no visible effect.
constexpr Color BLUE_EYES = Color::Hex(0x3F7CC4);
constexpr Color GREEN_EYES = Color::Hex(0x4E9A4A);
constexpr Color HAZEL_EYES = Color::Hex(0x8A6A2E);
// Darker than the default Iris, 0x5A3A22, so leaving Iris out is not the same as naming this
// colour. Entry 23 is the one portrait with open eyes that shows the default.
constexpr Color DARK_EYES = Color::Hex(0x2E1E16);

// Lets the table write its one-off colours briefly. It has to stay constexpr because SkinTone
// builds a constexpr array with it.
constexpr Color Hex(unsigned rgb) { return Color::Hex(rgb); }

}

// The caller must pass 0 to 5, the range documented on AvatarTraits::Skin, as the number is used
// directly as an array index. The Skin values in the table below all lie in that range.
Color AvatarCast::SkinTone(int skin)
{
    // Ordered from lightest to darkest, and the order is what gives Skin its meaning: swapping two
    // tones would recolour each character that uses either number. A new tone added at the end
    // leaves existing characters alone, but one inserted in the middle shifts those after it.
    // Being static constexpr, the array is not rebuilt on each call.
    static constexpr Color tones[] = {Hex(0xFFE1C8), Hex(0xF5C9A3), Hex(0xE3AC84), Hex(0xC68B5E), Hex(0x9A6440), Hex(0x6A4128)};
    // For example, a Skin of 3 picks the fourth tone, 0xC68B5E.
    return tones[skin];
}

// Returns a reference to one shared table instead of a copy, so callers can index it directly, as
// AvatarSheet::Paint does with at(), which throws std::out_of_range for an index outside 0 to 45.
const std::array<AvatarTraits, AvatarCast::COUNT>& AvatarCast::All()
{
    // Built once, on the first call. Designated initialisers must follow the field order of
    // AvatarTraits, and a field left out takes its default there: entry 0 names no Eyes, Brows or
    // Mouth, so it gets round eyes, thick brows and a smile. An entry too many stops the build,
    // but one too few does not, as the array would end with an all-default character. Inserting or
    // removing an entry renumbers those after it: a new one among the computer players would push
    // the last of them to index 28, into the human's choices.
    static const std::array<AvatarTraits, COUNT> cast = {{
        // The computer players.
        {.Backdrop = Hex(0x7EC8E3), .Skin = 1, .Face = F::Oval, .Hair = H::SidePart, .HairColor = BROWN, .Iris = HAZEL_EYES,
         .Clothes = C::Collar, .ClothesColor = Hex(0x3D6CB9)},
        {.Backdrop = Hex(0xF49E86), .Skin = 4, .Face = F::Oval, .Hair = H::Afro, .HairColor = BLACK_HAIR, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Arched, .Mouth = M::Grin, .Earrings = true, .Clothes = C::VNeck,
         .ClothesColor = Hex(0xF2C230), .Lipstick = true},
        {.Backdrop = Hex(0xA8D5A2), .Skin = 5, .Face = F::Round, .Hair = H::Buzz, .HairColor = BLACK_HAIR, .Iris = DARK_EYES,
         .Mouth = M::Grin, .Beard = Beard::Full, .Clothes = C::Hoodie, .ClothesColor = Hex(0x5E7D5B)},
        {.Backdrop = Hex(0xC9B6E4), .Skin = 0, .Face = F::Heart, .Hair = H::Long, .HairColor = BLONDE, .Eyes = E::Lashes,
         .Iris = BLUE_EYES, .Brows = B::Thin, .Earrings = true, .Clothes = C::TShirt, .ClothesColor = Hex(0xE97BA3),
         .Freckles = true},
        {.Backdrop = Hex(0xF6D186), .Skin = 2, .Face = F::Square, .Hair = H::Short, .HairColor = BLACK_HAIR, .Iris = DARK_EYES,
         .Beard = Beard::Moustache, .Glasses = G::Square, .Clothes = C::Suit, .ClothesColor = Hex(0x2C3E66)},
        {.Backdrop = Hex(0x8FD3C7), .Skin = 3, .Face = F::Oval, .Hair = H::Ponytail, .HairColor = DARK_BROWN, .Eyes = E::Smiling,
         .Brows = B::Arched, .Mouth = M::Grin, .Hat = Hat::Cap, .HatColor = Hex(0xD9433A), .Clothes = C::TShirt,
         .ClothesColor = Hex(0xF4F4F4)},
        {.Backdrop = Hex(0xE8B4B8), .Skin = 0, .Face = F::Long, .Hair = H::Bald, .HairColor = GREY, .Iris = BLUE_EYES,
         .Brows = B::Thin, .Beard = Beard::Goatee, .Glasses = G::Round, .Clothes = C::Turtleneck, .ClothesColor = Hex(0x2B2B2E)},
        {.Backdrop = Hex(0xFFC15E), .Skin = 5, .Face = F::Round, .Hair = H::Braids, .HairColor = BLACK_HAIR, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Arched, .Earrings = true, .Clothes = C::TShirt, .ClothesColor = Hex(0xE0672B)},
        {.Backdrop = Hex(0x9FC5F8), .Skin = 1, .Face = F::Round, .Hair = H::Curly, .HairColor = GINGER, .Iris = GREEN_EYES,
         .Mouth = M::Laugh, .Hat = Hat::Beanie, .HatColor = Hex(0x3E8E5A), .Clothes = C::Hoodie,
         .ClothesColor = Hex(0x5B6B8C), .Freckles = true},
        {.Backdrop = Hex(0xF7A9A8), .Skin = 2, .Face = F::Oval, .Hair = H::Bob, .HairColor = BLACK_HAIR, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Thin, .Glasses = G::Round, .Clothes = C::Collar, .ClothesColor = Hex(0xFFFFFF),
         .Lipstick = true},
        {.Backdrop = Hex(0xB5E48C), .Skin = 4, .Face = F::Oval, .Hair = H::Mohawk, .HairColor = BLACK_HAIR, .Iris = DARK_EYES,
         .Mouth = M::Grin, .Beard = Beard::Stubble, .Earrings = true, .Clothes = C::TShirt, .ClothesColor = Hex(0x2F2F36)},
        {.Backdrop = Hex(0xFFD6A5), .Skin = 1, .Face = F::Oval, .Hair = H::Bun, .HairColor = AUBURN, .Eyes = E::Smiling,
         .Brows = B::Arched, .Earrings = true, .Clothes = C::VNeck, .ClothesColor = Hex(0x2A9D8F)},
        {.Backdrop = Hex(0x90BE6D), .Skin = 3, .Face = F::Square, .Hair = H::SidePart, .HairColor = DARK_BROWN,
         .Iris = DARK_EYES, .Beard = Beard::Full, .Hat = Hat::Cowboy, .HatColor = Hex(0xA86B3C), .Clothes = C::Collar,
         .ClothesColor = Hex(0xC0392B)},
        {.Backdrop = Hex(0xA0C4FF), .Skin = 0, .Face = F::Round, .Hair = H::Wavy, .HairColor = GINGER, .Iris = GREEN_EYES,
         .Brows = B::Thin, .Mouth = M::Grin, .Hat = Hat::Beret, .HatColor = Hex(0xC0392B), .Clothes = C::Turtleneck,
         .ClothesColor = Hex(0xF2E8CF), .Freckles = true},
        {.Backdrop = Hex(0xFFADAD), .Skin = 5, .Face = F::Oval, .Hair = H::Short, .HairColor = BLACK_HAIR, .Iris = DARK_EYES,
         .Beard = Beard::Moustache, .Glasses = G::Sunglasses, .Clothes = C::Suit, .ClothesColor = Hex(0x6C6C74)},
        {.Backdrop = Hex(0xCDB4DB), .Skin = 4, .Face = F::Heart, .Hair = H::Long, .HairColor = BLACK_HAIR, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Arched, .Hat = Hat::Headband, .HatColor = Hex(0xF9C74F), .Earrings = true,
         .Clothes = C::TShirt, .ClothesColor = Hex(0x7B4FC9), .Lipstick = true},
        {.Backdrop = Hex(0xFDE68A), .Skin = 2, .Face = F::Round, .Hair = H::Spiky, .HairColor = BLUE_HAIR, .Iris = DARK_EYES,
         .Mouth = M::Laugh, .Clothes = C::Hoodie, .ClothesColor = Hex(0xF08A24)},
        {.Backdrop = Hex(0xB8E0D2), .Skin = 3, .Face = F::Oval, .Hair = H::Bob, .HairColor = WHITE_HAIR, .Eyes = E::Smiling,
         .Brows = B::Thin, .Glasses = G::Round, .Earrings = true, .Clothes = C::Collar, .ClothesColor = Hex(0xB39DDB)},
        {.Backdrop = Hex(0xE9C46A), .Skin = 1, .Face = F::Square, .Hair = H::Buzz, .HairColor = BLONDE, .Iris = BLUE_EYES,
         .Beard = Beard::Full, .Hat = Hat::Fedora, .HatColor = Hex(0x4A4E57), .Clothes = C::Suit, .ClothesColor = Hex(0x7A5C3E)},
        {.Backdrop = Hex(0x9BF6FF), .Skin = 5, .Face = F::Oval, .Hair = H::Afro, .HairColor = DARK_BROWN, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Arched, .Mouth = M::Grin, .Earrings = true, .Clothes = C::VNeck,
         .ClothesColor = Hex(0x43AA8B), .Lipstick = true},
        {.Backdrop = Hex(0xFFB4A2), .Skin = 0, .Face = F::Oval, .Hair = H::Wavy, .HairColor = BROWN, .Iris = HAZEL_EYES,
         .Mouth = M::Smirk, .Beard = Beard::Stubble, .Clothes = C::TShirt, .ClothesColor = Hex(0x264653)},
        {.Backdrop = Hex(0xBDE0FE), .Skin = 2, .Face = F::Round, .Hair = H::Ponytail, .HairColor = BLONDE, .Eyes = E::Lashes,
         .Iris = BLUE_EYES, .Brows = B::Thin, .Mouth = M::Laugh, .Hat = Hat::Cap, .HatColor = Hex(0x2D6CDF),
         .Clothes = C::Hoodie, .ClothesColor = Hex(0xE76F51)},
        {.Backdrop = Hex(0xD8E2DC), .Skin = 4, .Face = F::Long, .Hair = H::Bald, .HairColor = WHITE_HAIR, .Eyes = E::Smiling,
         .Mouth = M::Grin, .Beard = Beard::Full, .Glasses = G::Round, .Clothes = C::Collar, .ClothesColor = Hex(0x8E9AAF)},
        {.Backdrop = Hex(0xA9DEF9), .Skin = 1, .Face = F::Oval, .Hair = H::Pixie, .HairColor = PINK_HAIR, .Brows = B::Thin,
         .Mouth = M::Grin, .Earrings = true, .Clothes = C::TShirt, .ClothesColor = Hex(0x22223B)},
        {.Backdrop = Hex(0xF4A261), .Skin = 3, .Face = F::Oval, .Hair = H::Curly, .HairColor = BLACK_HAIR, .Iris = DARK_EYES,
         .Beard = Beard::Goatee, .Hat = Hat::Beanie, .HatColor = Hex(0xB5179E), .Clothes = C::Hoodie,
         .ClothesColor = Hex(0x3A86FF)},
        {.Backdrop = Hex(0xCAFFBF), .Skin = 0, .Face = F::Heart, .Hair = H::Braids, .HairColor = BLONDE, .Eyes = E::Lashes,
         .Iris = BLUE_EYES, .Brows = B::Arched, .Clothes = C::VNeck, .ClothesColor = Hex(0x6A4C93)},
        {.Backdrop = Hex(0xFFCAD4), .Skin = 5, .Face = F::Round, .Hair = H::Buzz, .HairColor = GREY, .Eyes = E::Smiling,
         .Iris = DARK_EYES, .Beard = Beard::Moustache, .Glasses = G::Square, .Clothes = C::Suit, .ClothesColor = Hex(0x1D3557)},
        {.Backdrop = Hex(0xB9FBC0), .Skin = 3, .Face = F::Oval, .Hair = H::Long, .HairColor = AUBURN, .Eyes = E::Lashes,
         .Iris = HAZEL_EYES, .Brows = B::Arched, .Hat = Hat::Flower, .HatColor = Hex(0xF15BB5), .Clothes = C::VNeck,
         .ClothesColor = Hex(0xF7F7F2), .Lipstick = true},

        // The human's eighteen choices.
        {.Backdrop = Hex(0x4EA8DE), .Skin = 1, .Face = F::Oval, .Hair = H::Short, .HairColor = GINGER, .Iris = GREEN_EYES,
         .Clothes = C::Hoodie, .ClothesColor = Hex(0x2A9D8F), .Freckles = true},
        {.Backdrop = Hex(0xF28482), .Skin = 2, .Face = F::Heart, .Hair = H::Long, .HairColor = BLACK_HAIR, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Arched, .Earrings = true, .Clothes = C::VNeck, .ClothesColor = Hex(0x2A9D8F),
         .Lipstick = true},
        {.Backdrop = Hex(0xFFD166), .Skin = 4, .Face = F::Square, .Hair = H::Afro, .HairColor = BLACK_HAIR, .Iris = DARK_EYES,
         .Mouth = M::Grin, .Beard = Beard::Stubble, .Clothes = C::TShirt, .ClothesColor = Hex(0x118AB2)},
        {.Backdrop = Hex(0x80ED99), .Skin = 0, .Face = F::Round, .Hair = H::Ponytail, .HairColor = GINGER, .Iris = GREEN_EYES,
         .Brows = B::Thin, .Mouth = M::Laugh, .Clothes = C::Hoodie, .ClothesColor = Hex(0x9B5DE5), .Freckles = true},
        {.Backdrop = Hex(0xCDB4DB), .Skin = 3, .Face = F::Oval, .Hair = H::SidePart, .HairColor = BLACK_HAIR,
         .Iris = DARK_EYES, .Glasses = G::Square, .Clothes = C::Suit, .ClothesColor = Hex(0x3C4F76)},
        {.Backdrop = Hex(0xFFAFCC), .Skin = 5, .Face = F::Oval, .Hair = H::Bun, .HairColor = BLACK_HAIR, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Arched, .Mouth = M::Grin, .Earrings = true, .Clothes = C::Turtleneck,
         .ClothesColor = Hex(0xFFBE0B), .Lipstick = true},
        {.Backdrop = Hex(0x90E0EF), .Skin = 2, .Face = F::Oval, .Hair = H::Spiky, .HairColor = BLONDE, .Iris = HAZEL_EYES,
         .Mouth = M::Grin, .Hat = Hat::Cap, .HatColor = Hex(0x2A9D4F), .Clothes = C::TShirt, .ClothesColor = Hex(0xEF476F)},
        {.Backdrop = Hex(0xE9EDC9), .Skin = 1, .Face = F::Round, .Hair = H::Bob, .HairColor = BROWN, .Eyes = E::Lashes,
         .Iris = HAZEL_EYES, .Brows = B::Thin, .Hat = Hat::Beret, .HatColor = Hex(0x264653), .Clothes = C::Turtleneck,
         .ClothesColor = Hex(0xE76F51)},
        {.Backdrop = Hex(0xFF9F1C), .Skin = 5, .Face = F::Square, .Hair = H::Bald, .HairColor = BLACK_HAIR, .Iris = DARK_EYES,
         .Mouth = M::Grin, .Beard = Beard::Full, .Glasses = G::Sunglasses, .Clothes = C::TShirt, .ClothesColor = Hex(0x1B1B1E)},
        {.Backdrop = Hex(0xB8F2E6), .Skin = 4, .Face = F::Heart, .Hair = H::Braids, .HairColor = PURPLE_HAIR,
         .Eyes = E::Lashes, .Iris = DARK_EYES, .Brows = B::Arched, .Mouth = M::Grin, .Hat = Hat::Headband,
         .HatColor = Hex(0xFF6B6B), .Earrings = true, .Clothes = C::TShirt, .ClothesColor = Hex(0xFFFFFF)},
        {.Backdrop = Hex(0xA2D2FF), .Skin = 0, .Face = F::Round, .Hair = H::Curly, .HairColor = BLONDE, .Iris = BLUE_EYES,
         .Mouth = M::Laugh, .Clothes = C::Collar, .ClothesColor = Hex(0xF4A261), .Freckles = true},
        {.Backdrop = Hex(0xFFC8DD), .Skin = 3, .Face = F::Oval, .Hair = H::Wavy, .HairColor = DARK_BROWN, .Eyes = E::Lashes,
         .Iris = HAZEL_EYES, .Brows = B::Thin, .Glasses = G::Round, .Earrings = true, .Clothes = C::VNeck,
         .ClothesColor = Hex(0x457B9D)},
        {.Backdrop = Hex(0xDDBEA9), .Skin = 1, .Face = F::Long, .Hair = H::Short, .HairColor = GREY, .Eyes = E::Smiling,
         .Iris = BLUE_EYES, .Beard = Beard::Full, .Hat = Hat::Fedora, .HatColor = Hex(0x5C4033), .Clothes = C::Suit,
         .ClothesColor = Hex(0x3D405B)},
        {.Backdrop = Hex(0xC1FBA4), .Skin = 2, .Face = F::Round, .Hair = H::Curly, .HairColor = AUBURN, .Eyes = E::Lashes,
         .Iris = GREEN_EYES, .Brows = B::Arched, .Mouth = M::Grin, .Earrings = true, .Clothes = C::TShirt,
         .ClothesColor = Hex(0xFFB703)},
        {.Backdrop = Hex(0x8ECAE6), .Skin = 4, .Face = F::Oval, .Hair = H::Mohawk, .HairColor = RED_HAIR, .Iris = DARK_EYES,
         .Mouth = M::Smirk, .Earrings = true, .Clothes = C::Hoodie, .ClothesColor = Hex(0x023047)},
        {.Backdrop = Hex(0xFFE5B4), .Skin = 0, .Face = F::Heart, .Hair = H::Long, .HairColor = PLATINUM, .Eyes = E::Lashes,
         .Iris = BLUE_EYES, .Brows = B::Thin, .Hat = Hat::Cowboy, .HatColor = Hex(0xC9A27E), .Clothes = C::Collar,
         .ClothesColor = Hex(0x6D9DC5), .Lipstick = true},
        {.Backdrop = Hex(0xBDB2FF), .Skin = 3, .Face = F::Square, .Hair = H::Buzz, .HairColor = BLACK_HAIR,
         .Eyes = E::Sleepy, .Iris = DARK_EYES, .Mouth = M::Grin, .Earrings = true, .Clothes = C::Hoodie,
         .ClothesColor = Hex(0x6A994E)},
        {.Backdrop = Hex(0xFDFFB6), .Skin = 5, .Face = F::Oval, .Hair = H::Bob, .HairColor = BLACK_HAIR, .Eyes = E::Lashes,
         .Iris = DARK_EYES, .Brows = B::Arched, .Hat = Hat::Beanie, .HatColor = Hex(0xFF70A6), .Clothes = C::TShirt,
         .ClothesColor = Hex(0x3A0CA3), .Lipstick = true},
    }};
    // The table has static storage, so the reference stays valid after the call and for as long as
    // the program runs normally.
    return cast;
}

}
