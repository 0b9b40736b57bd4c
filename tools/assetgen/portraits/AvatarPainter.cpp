#include "portraits/AvatarPainter.h"

#include "common/Drawing.h"
#include "common/SeededRandom.h"

#include <cmath>
#include <numbers>

namespace Brimvale::AssetGen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double CX = AvatarPainter::SIZE / 2.0;
constexpr double BACKDROP_RADIUS = 126;
constexpr double ZOOM = 1.1;
constexpr double ZOOM_CENTRE_Y = 118;
constexpr Color FEATURE = Color::Hex(0x2B1D1A);
constexpr Color WHITE = Color::Hex(0xFFFFFF);

struct FaceGeometry {
    double CheekHalfWidth;
    double JawHalfWidth;
    double ChinHalfWidth;
    double HalfHeight;
};

FaceGeometry GeometryOf(FaceShape shape)
{
    switch (shape) {
    case FaceShape::Oval: return {54, 42, 16, 64};
    case FaceShape::Round: return {58, 52, 24, 60};
    case FaceShape::Square: return {56, 54, 32, 62};
    case FaceShape::Heart: return {58, 36, 10, 64};
    case FaceShape::Long: return {50, 44, 20, 70};
    }
    return {54, 42, 16, 64};
}

void Stroke(cairo_t* cr, Color color, double width)
{
    Drawing::SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Fill(cairo_t* cr, Color fill, Color outline, double width = 2.2)
{
    Drawing::SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, outline, width);
}

// One portrait being painted: the traits with the geometry they imply.
class Portrait {
public:
    Portrait(cairo_t* cr, const AvatarTraits& traits)
        : _cr(cr), _traits(traits), _face(GeometryOf(traits.Face)), _skin(AvatarCast::SkinTone(traits.Skin)),
          _skinShade(_skin.Darker(0.22)), _hair(traits.HairColor), _hairShade(traits.HairColor.Darker(0.3))
    {
        _top = _centreY - _face.HalfHeight;
        _chin = _centreY + _face.HalfHeight;
        _eyeY = _centreY + 4;
        _mouthY = _centreY + 38;
    }

    void Paint()
    {
        Backdrop();
        cairo_save(_cr);
        cairo_arc(_cr, CX, CX, BACKDROP_RADIUS, 0, 2 * PI);
        cairo_clip(_cr);
        // The character is drawn a little larger than its layout so the face fills the seat's small circle.
        cairo_translate(_cr, CX, ZOOM_CENTRE_Y);
        cairo_scale(_cr, ZOOM, ZOOM);
        cairo_translate(_cr, -CX, -ZOOM_CENTRE_Y);
        HairBehind();
        Body();
        Neck();
        RolledCollar();
        Ears();
        Head();
        Cheeks();
        Eyes();
        Brows();
        Nose();
        Beard();
        Mouth();
        HairInFront();
        Glasses();
        Hat();
        cairo_restore(_cr);
        Rim();
    }

private:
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

    double W() const { return _face.CheekHalfWidth; }
    bool Covers(HatStyle hat) const { return _traits.Hat == hat; }
    bool CrownHidden() const
    {
        return Covers(HatStyle::Beanie) || Covers(HatStyle::Cap) || Covers(HatStyle::Fedora) || Covers(HatStyle::Cowboy);
    }

    void Backdrop()
    {
        cairo_new_path(_cr);
        cairo_arc(_cr, CX, CX, BACKDROP_RADIUS, 0, 2 * PI);
        Drawing::SetRadialGradient(_cr, CX, CX - 40, 10, BACKDROP_RADIUS + 40,
            {{0, _traits.Backdrop.Lighter(0.35)}, {1, _traits.Backdrop.Darker(0.12)}});
        cairo_fill(_cr);
        // Soft rings give the backdrop a little depth.
        for (int ring = 1; ring <= 3; ++ring) {
            cairo_arc(_cr, CX, CX, BACKDROP_RADIUS - ring * 22.0, 0, 2 * PI);
            Stroke(_cr, WHITE.WithAlpha(0.10), 8);
        }
    }

    void Rim()
    {
        cairo_new_path(_cr);
        cairo_arc(_cr, CX, CX, BACKDROP_RADIUS - 2, 0, 2 * PI);
        Stroke(_cr, WHITE.WithAlpha(0.85), 4);
    }

    void FacePath()
    {
        const double h = _face.HalfHeight;
        const double cy = _centreY;
        const double j = _face.JawHalfWidth;
        const double c = _face.ChinHalfWidth;
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX, _top);
        cairo_curve_to(_cr, CX + W() * 0.62, _top, CX + W(), cy - h * 0.55, CX + W(), cy - h * 0.05);
        cairo_curve_to(_cr, CX + W(), cy + h * 0.4, CX + j, cy + h * 0.78, CX + c, _chin);
        cairo_curve_to(_cr, CX + c * 0.4, _chin + h * 0.04, CX - c * 0.4, _chin + h * 0.04, CX - c, _chin);
        cairo_curve_to(_cr, CX - j, cy + h * 0.78, CX - W(), cy + h * 0.4, CX - W(), cy - h * 0.05);
        cairo_curve_to(_cr, CX - W(), cy - h * 0.55, CX - W() * 0.62, _top, CX, _top);
        cairo_close_path(_cr);
    }

    void Body()
    {
        const Color cloth = _traits.ClothesColor;
        const Color clothShade = cloth.Darker(0.25);
        if (_traits.Clothes == ClothesStyle::Hoodie) {
            // The hood lies around the neck behind the head.
            Drawing::Ellipse(_cr, CX, 200, 74, 30);
            Fill(_cr, cloth.Darker(0.12), clothShade);
        }
        cairo_new_path(_cr);
        cairo_move_to(_cr, 14, 260);
        cairo_curve_to(_cr, 18, 224, 50, 206, 92, 200);
        cairo_line_to(_cr, 164, 200);
        cairo_curve_to(_cr, 206, 206, 238, 224, 242, 260);
        cairo_close_path(_cr);
        Drawing::SetLinearGradient(_cr, 0, 196, 0, 256, {{0, cloth.Lighter(0.08)}, {1, cloth.Darker(0.1)}});
        cairo_fill_preserve(_cr);
        Stroke(_cr, clothShade, 2.2);

        switch (_traits.Clothes) {
        case ClothesStyle::TShirt:
            NeckOpening(16, 10);
            cairo_new_path(_cr);
            cairo_arc(_cr, CX, 196, 24, 0.15 * PI, 0.85 * PI);
            Stroke(_cr, clothShade, 4);
            break;
        case ClothesStyle::VNeck:
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 26, 199);
            cairo_line_to(_cr, CX, 234);
            cairo_line_to(_cr, CX + 26, 199);
            cairo_close_path(_cr);
            Fill(_cr, _skin, clothShade, 3);
            break;
        case ClothesStyle::Collar:
            NeckOpening(14, 8);
            for (double side : {-1.0, 1.0}) {
                cairo_new_path(_cr);
                cairo_move_to(_cr, CX + side * 4, 214);
                cairo_line_to(_cr, CX + side * 30, 196);
                cairo_line_to(_cr, CX + side * 32, 222);
                cairo_close_path(_cr);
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
        case ClothesStyle::Turtleneck:
            break;
        case ClothesStyle::Suit:
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 30, 199);
            cairo_line_to(_cr, CX, 250);
            cairo_line_to(_cr, CX + 30, 199);
            cairo_close_path(_cr);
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
    void RolledCollar()
    {
        if (_traits.Clothes != ClothesStyle::Turtleneck)
            return;
        const Color cloth = _traits.ClothesColor;
        const Color clothShade = cloth.Darker(0.25);
        cairo_new_path(_cr);
        Drawing::RoundedRectangle(_cr, CX - 30, _chin - 10, 60, 212 - _chin + 10, 12);
        Fill(_cr, cloth.Lighter(0.05), clothShade, 2);
        for (double y = _chin; y < 208; y += 7) {
            cairo_move_to(_cr, CX - 24, y);
            cairo_line_to(_cr, CX + 24, y);
        }
        Stroke(_cr, clothShade.WithAlpha(0.6), 1.5);
    }

    void NeckOpening(double halfWidth, double depth)
    {
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX - halfWidth - 8, 198);
        cairo_curve_to(_cr, CX - halfWidth, 204 + depth, CX + halfWidth, 204 + depth, CX + halfWidth + 8, 198);
        cairo_close_path(_cr);
        Drawing::SetColor(_cr, _skinShade);
        cairo_fill(_cr);
    }

    void Neck()
    {
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX - 20, _chin - 24);
        cairo_line_to(_cr, CX - 21, 202);
        cairo_curve_to(_cr, CX - 10, 208, CX + 10, 208, CX + 21, 202);
        cairo_line_to(_cr, CX + 20, _chin - 24);
        cairo_close_path(_cr);
        Fill(_cr, _skin.Darker(0.08), _skinShade, 2);
        // The chin's shadow on the neck.
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX - 20, _chin - 8);
        cairo_curve_to(_cr, CX - 8, _chin + 10, CX + 8, _chin + 10, CX + 20, _chin - 8);
        cairo_line_to(_cr, CX + 20, _chin - 16);
        cairo_line_to(_cr, CX - 20, _chin - 16);
        cairo_close_path(_cr);
        Drawing::SetColor(_cr, _skinShade.WithAlpha(0.5));
        cairo_fill(_cr);
    }

    void Ears()
    {
        for (double side : {-1.0, 1.0}) {
            const double x = CX + side * (W() - 1);
            Drawing::Ellipse(_cr, x, _eyeY + 4, 10, 15);
            Fill(_cr, _skin, _skinShade);
            cairo_new_path(_cr);
            cairo_arc(_cr, x + side * 1, _eyeY + 4, 5.5, side > 0 ? -0.5 * PI : 0.5 * PI, side > 0 ? 0.5 * PI : 1.5 * PI);
            Stroke(_cr, _skinShade, 2);
            if (_traits.Earrings) {
                cairo_new_path(_cr);
                cairo_arc(_cr, x + side * 1, _eyeY + 24, 5, 0, 2 * PI);
                Stroke(_cr, Color::Hex(0xE5B73B), 2.6);
                Drawing::Ellipse(_cr, x + side * 1, _eyeY + 18, 2.2, 2.2);
                Drawing::SetColor(_cr, Color::Hex(0xF4D35E));
                cairo_fill(_cr);
            }
        }
    }

    void Head()
    {
        FacePath();
        Drawing::SetRadialGradient(_cr, CX - 12, _centreY - 20, 10, _face.HalfHeight * 1.5,
            {{0, _skin.Lighter(0.1)}, {0.7, _skin}, {1, _skin.Darker(0.1)}});
        cairo_fill_preserve(_cr);
        Stroke(_cr, _skinShade, 2.4);
        if (_traits.Hair == HairStyle::Bald && !CrownHidden()) {
            Drawing::Ellipse(_cr, CX - 18, _top + 18, 16, 8);
            Drawing::SetColor(_cr, WHITE.WithAlpha(0.3));
            cairo_fill(_cr);
        }
    }

    void Cheeks()
    {
        const bool rosy = _traits.Lipstick || _traits.Eyes == EyeStyle::Lashes;
        for (double side : {-1.0, 1.0}) {
            Drawing::Ellipse(_cr, CX + side * 33, _eyeY + 22, 11, 7);
            Drawing::SetColor(_cr, Color::Hex(0xF07C7C, rosy ? 0.35 : 0.18));
            cairo_fill(_cr);
        }
        if (!_traits.Freckles)
            return;
        SeededRandom random(static_cast<std::uint64_t>(_traits.Backdrop.R * 1000 + _traits.Backdrop.G * 100));
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 7; ++i) {
                Drawing::Ellipse(_cr, CX + side * random.Range(14, 36), _eyeY + random.Range(12, 24), 1.4, 1.4);
                Drawing::SetColor(_cr, Color::Hex(0xB5651D, 0.7));
                cairo_fill(_cr);
            }
    }

    void Eyes()
    {
        for (double side : {-1.0, 1.0}) {
            const double x = CX + side * 22;
            const double y = _eyeY;
            if (_traits.Eyes == EyeStyle::Smiling) {
                cairo_new_path(_cr);
                cairo_arc(_cr, x, y + 3, 8, 1.15 * PI, 1.85 * PI);
                Stroke(_cr, FEATURE, 3.6);
                continue;
            }
            Drawing::Ellipse(_cr, x, y, 10, 10.5);
            Fill(_cr, WHITE, _skinShade, 1.2);
            Drawing::Ellipse(_cr, x + side * -0.5, y + 0.5, 6.6, 6.8);
            Drawing::SetColor(_cr, _traits.Iris);
            cairo_fill(_cr);
            Drawing::Ellipse(_cr, x + side * -0.5, y + 0.5, 3.6, 3.8);
            Drawing::SetColor(_cr, FEATURE.Darker(0.3));
            cairo_fill(_cr);
            Drawing::Ellipse(_cr, x - 2.5, y - 2.5, 2.2, 2.2);
            Drawing::SetColor(_cr, WHITE);
            cairo_fill(_cr);
            if (_traits.Eyes == EyeStyle::Sleepy) {
                cairo_new_path(_cr);
                cairo_arc(_cr, x, y, 10.6, PI, 2 * PI);
                cairo_close_path(_cr);
                Fill(_cr, _skin.Darker(0.08), _skinShade, 1.6);
            }
            // The upper lid, heavier with lashes.
            const bool lashes = _traits.Eyes == EyeStyle::Lashes;
            cairo_new_path(_cr);
            cairo_arc(_cr, x, y, 10.5, 1.1 * PI, 1.9 * PI);
            Stroke(_cr, FEATURE, lashes ? 3.4 : 2);
            if (lashes) {
                for (int i = 0; i < 3; ++i) {
                    const double a = side > 0 ? 1.75 * PI + i * 0.12 : 1.25 * PI - i * 0.12;
                    const double ax = x + 10.5 * std::cos(a);
                    const double ay = y + 10.5 * std::sin(a);
                    cairo_move_to(_cr, ax, ay);
                    cairo_line_to(_cr, ax + 5 * std::cos(a), ay + 5 * std::sin(a));
                }
                Stroke(_cr, FEATURE, 2);
            }
        }
    }

    Color BrowColor() const
    {
        if (_traits.Hair == HairStyle::Bald || _hair.R + _hair.G + _hair.B > 2.2)
            return _hair.Darker(0.35);
        return _hair.Darker(0.15);
    }

    void Brows()
    {
        const double y = _eyeY - 19;
        for (double side : {-1.0, 1.0}) {
            const double x = CX + side * 22;
            cairo_new_path(_cr);
            switch (_traits.Brows) {
            case BrowStyle::Thin:
                cairo_move_to(_cr, x - 10, y + 2);
                cairo_curve_to(_cr, x - 4, y - 3, x + 4, y - 3, x + 10, y + 1);
                Stroke(_cr, BrowColor(), 3);
                break;
            case BrowStyle::Thick:
                cairo_move_to(_cr, x - side * 11, y + 1);
                cairo_curve_to(_cr, x - side * 4, y - 3, x + side * 4, y - 3, x + side * 11, y + 2);
                Stroke(_cr, BrowColor(), 5.5);
                break;
            case BrowStyle::Arched:
                cairo_move_to(_cr, x - side * 11, y + 3);
                cairo_curve_to(_cr, x - side * 4, y - 6, x + side * 5, y - 5, x + side * 11, y + 1);
                Stroke(_cr, BrowColor(), 3.4);
                break;
            }
        }
    }

    void Nose()
    {
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX - 7, _eyeY + 22);
        cairo_curve_to(_cr, CX - 4, _eyeY + 27, CX + 4, _eyeY + 27, CX + 7, _eyeY + 22);
        Stroke(_cr, _skinShade, 2.8);
        Drawing::Ellipse(_cr, CX, _eyeY + 18, 5, 6);
        Drawing::SetColor(_cr, WHITE.WithAlpha(0.18));
        cairo_fill(_cr);
    }

    void Mouth()
    {
        const double y = _mouthY;
        const Color lips = _traits.Lipstick ? Color::Hex(0xD1495B) : Color::Hex(0x9E3B3B);
        cairo_new_path(_cr);
        switch (_traits.Mouth) {
        case MouthStyle::Smile:
            cairo_move_to(_cr, CX - 17, y - 3);
            cairo_curve_to(_cr, CX - 8, y + 8, CX + 8, y + 8, CX + 17, y - 3);
            if (_traits.Lipstick) {
                cairo_curve_to(_cr, CX + 8, y + 13, CX - 8, y + 13, CX - 17, y - 3);
                Fill(_cr, lips, lips.Darker(0.3), 1.6);
            } else {
                Stroke(_cr, lips, 3.6);
            }
            break;
        case MouthStyle::Grin:
        case MouthStyle::Laugh: {
            const double depth = _traits.Mouth == MouthStyle::Laugh ? 24 : 17;
            cairo_move_to(_cr, CX - 20, y - 4);
            cairo_curve_to(_cr, CX - 8, y - 1, CX + 8, y - 1, CX + 20, y - 4);
            cairo_curve_to(_cr, CX + 14, y + depth, CX - 14, y + depth, CX - 20, y - 4);
            cairo_close_path(_cr);
            Fill(_cr, Color::Hex(0x6E2127), lips.Darker(0.2), _traits.Lipstick ? 3.2 : 2);
            cairo_save(_cr);
            cairo_move_to(_cr, CX - 20, y - 4);
            cairo_curve_to(_cr, CX - 8, y - 1, CX + 8, y - 1, CX + 20, y - 4);
            cairo_curve_to(_cr, CX + 14, y + depth, CX - 14, y + depth, CX - 20, y - 4);
            cairo_close_path(_cr);
            cairo_clip(_cr);
            cairo_rectangle(_cr, CX - 22, y - 6, 44, 8);
            Drawing::SetColor(_cr, WHITE);
            cairo_fill(_cr);
            Drawing::Ellipse(_cr, CX, y + depth * 0.8, 10, 6);
            Drawing::SetColor(_cr, Color::Hex(0xE26D6D));
            cairo_fill(_cr);
            cairo_restore(_cr);
            break;
        }
        case MouthStyle::Smirk:
            cairo_move_to(_cr, CX - 14, y + 1);
            cairo_curve_to(_cr, CX - 4, y + 7, CX + 8, y + 5, CX + 17, y - 5);
            Stroke(_cr, lips, 3.6);
            break;
        }
    }

    void Beard()
    {
        const double h = _face.HalfHeight;
        const double cy = _centreY;
        switch (_traits.Beard) {
        case BeardStyle::None: return;
        case BeardStyle::Full:
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - W(), cy);
            cairo_curve_to(_cr, CX - W(), cy + h * 0.55, CX - _face.JawHalfWidth, _chin + 6, CX, _chin + 14);
            cairo_curve_to(_cr, CX + _face.JawHalfWidth, _chin + 6, CX + W(), cy + h * 0.55, CX + W(), cy);
            cairo_curve_to(_cr, CX + W() - 6, cy + 16, CX + 26, _mouthY - 16, CX, _mouthY - 12);
            cairo_curve_to(_cr, CX - 26, _mouthY - 16, CX - W() + 6, cy + 16, CX - W(), cy);
            cairo_close_path(_cr);
            Fill(_cr, _hair, _hairShade, 2);
            Drawing::Ellipse(_cr, CX, _mouthY + 2, 19, 10);
            Drawing::SetColor(_cr, _skin.Darker(0.06));
            cairo_fill(_cr);
            Moustache(22);
            return;
        case BeardStyle::Moustache: Moustache(22); return;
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
    void StubbleDots()
    {
        cairo_save(_cr);
        cairo_clip_preserve(_cr);
        Drawing::SetColor(_cr, _hair.WithAlpha(0.22));
        cairo_fill(_cr);
        SeededRandom random("stubble");
        for (double y = _centreY; y < _chin + 4; y += 4)
            for (double x = CX - W(); x < CX + W(); x += 4)
                Drawing::Ellipse(_cr, x + random.Range(-1.5, 1.5), y + random.Range(-1.5, 1.5), 0.6, 0.6);
        Drawing::SetColor(_cr, _hair.Darker(0.2).WithAlpha(0.35));
        cairo_fill(_cr);
        cairo_restore(_cr);
    }

    void Moustache(double halfWidth)
    {
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX, _mouthY - 12);
        cairo_curve_to(_cr, CX + halfWidth * 0.5, _mouthY - 16, CX + halfWidth, _mouthY - 10, CX + halfWidth, _mouthY - 1);
        cairo_curve_to(_cr, CX + halfWidth * 0.6, _mouthY - 7, CX + halfWidth * 0.3, _mouthY - 5, CX, _mouthY - 6);
        cairo_curve_to(_cr, CX - halfWidth * 0.3, _mouthY - 5, CX - halfWidth * 0.6, _mouthY - 7, CX - halfWidth, _mouthY - 1);
        cairo_curve_to(_cr, CX - halfWidth, _mouthY - 10, CX - halfWidth * 0.5, _mouthY - 16, CX, _mouthY - 12);
        cairo_close_path(_cr);
        Fill(_cr, _hair, _hairShade, 1.8);
    }

    // The hair over the crown, from temple to temple, with `lift` of volume above the head.
    void CapPath(double lift, double hairline)
    {
        const double cy = _centreY;
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX - W() - 3, cy + 2);
        cairo_curve_to(_cr, CX - W() - 8, _top - lift * 0.6, CX - W() * 0.6, _top - lift, CX, _top - lift);
        cairo_curve_to(_cr, CX + W() * 0.6, _top - lift, CX + W() + 8, _top - lift * 0.6, CX + W() + 3, cy + 2);
        cairo_curve_to(_cr, CX + W() - 4, cy - 12, CX + W() - 6, _top + hairline, CX + 18, _top + hairline);
        cairo_curve_to(_cr, CX + 6, _top + hairline - 4, CX - 6, _top + hairline - 4, CX - 18, _top + hairline);
        cairo_curve_to(_cr, CX - W() + 6, _top + hairline, CX - W() + 4, cy - 12, CX - W() - 3, cy + 2);
        cairo_close_path(_cr);
    }

    void HairFill()
    {
        cairo_path_t* outline = cairo_copy_path(_cr);
        Drawing::SetLinearGradient(_cr, 0, _top - 30, 0, _centreY + 40, {{0, _hair.Lighter(0.12)}, {1, _hair.Darker(0.12)}});
        cairo_fill_preserve(_cr);
        // Strands fanning out from the crown give the hair some texture.
        cairo_save(_cr);
        cairo_clip(_cr);
        for (int i = -6; i <= 6; ++i) {
            const double spread = i * 0.16;
            cairo_move_to(_cr, CX + i * 3, _top - 24);
            cairo_curve_to(_cr, CX + 60 * std::sin(spread), _top + 10, CX + 110 * std::sin(spread), _centreY,
                CX + 130 * std::sin(spread), _centreY + 120);
        }
        Stroke(_cr, _hairShade.WithAlpha(0.28), 1.4);
        cairo_restore(_cr);
        cairo_new_path(_cr);
        cairo_append_path(_cr, outline);
        cairo_path_destroy(outline);
        Stroke(_cr, _hairShade, 2.2);
    }

    void HairBehind()
    {
        const double cy = _centreY;
        cairo_new_path(_cr);
        switch (_traits.Hair) {
        case HairStyle::Afro: {
            const double puff = 14;
            for (int i = 0; i < 16; ++i) {
                const double a = i * 2 * PI / 16;
                cairo_new_sub_path(_cr);
                cairo_arc(_cr, CX + (W() + 18) * std::cos(a), cy - 18 + (W() + 14) * std::sin(a) * 0.95, puff + 8, 0, 2 * PI);
            }
            cairo_new_sub_path(_cr);
            cairo_arc(_cr, CX, cy - 18, W() + 20, 0, 2 * PI);
            Drawing::SetColor(_cr, _hair);
            cairo_fill(_cr);
            return;
        }
        case HairStyle::Long:
        case HairStyle::Braids:
            cairo_move_to(_cr, CX, _top - 12);
            cairo_curve_to(_cr, CX + W() + 24, _top - 8, CX + W() + 20, cy + 40, CX + W() + 26, 262);
            cairo_line_to(_cr, CX - W() - 26, 262);
            cairo_curve_to(_cr, CX - W() - 20, cy + 40, CX - W() - 24, _top - 8, CX, _top - 12);
            cairo_close_path(_cr);
            HairFill();
            return;
        case HairStyle::Wavy:
            cairo_move_to(_cr, CX, _top - 12);
            cairo_curve_to(_cr, CX + W() + 24, _top - 8, CX + W() + 14, cy + 30, CX + W() + 20, cy + 62);
            for (int i = 0; i < 4; ++i) {
                const double x0 = CX + W() + 20 - i * (2 * W() + 40) / 4.0;
                const double x1 = x0 - (2 * W() + 40) / 4.0;
                cairo_curve_to(_cr, x0 - 6, cy + 76, x1 + 6, cy + 76, x1, cy + 62);
            }
            cairo_curve_to(_cr, CX - W() - 14, cy + 30, CX - W() - 24, _top - 8, CX, _top - 12);
            cairo_close_path(_cr);
            HairFill();
            return;
        case HairStyle::Bob:
            cairo_move_to(_cr, CX, _top - 12);
            cairo_curve_to(_cr, CX + W() + 22, _top - 10, CX + W() + 20, cy + 20, CX + W() + 14, cy + 42);
            cairo_curve_to(_cr, CX + W() - 4, cy + 48, CX - W() + 4, cy + 48, CX - W() - 14, cy + 42);
            cairo_curve_to(_cr, CX - W() - 20, cy + 20, CX - W() - 22, _top - 10, CX, _top - 12);
            cairo_close_path(_cr);
            HairFill();
            return;
        case HairStyle::Ponytail:
            cairo_move_to(_cr, CX + W() - 6, cy - 34);
            cairo_curve_to(_cr, CX + W() + 34, cy - 34, CX + W() + 30, cy + 30, CX + W() + 12, cy + 64);
            cairo_curve_to(_cr, CX + W() + 8, cy + 30, CX + W() + 6, cy - 6, CX + W() - 10, cy - 12);
            cairo_close_path(_cr);
            HairFill();
            return;
        case HairStyle::Bun:
            if (!CrownHidden()) {
                Drawing::Ellipse(_cr, CX, _top - 16, 24, 21);
                HairFill();
            }
            return;
        default: return;
        }
    }

    void Spikes(double baseY, int count, double height)
    {
        cairo_new_path(_cr);
        const double left = CX - W() - 2;
        const double step = (2 * W() + 4) / count;
        cairo_move_to(_cr, left, baseY + 22);
        for (int i = 0; i < count; ++i) {
            const double x = left + i * step;
            const double arc = std::sin(PI * (i + 0.5) / count);
            cairo_line_to(_cr, x + step * 0.5, baseY - height * arc - 6 * arc);
            cairo_line_to(_cr, x + step, baseY + 6 - 10 * arc);
        }
        cairo_line_to(_cr, CX + W() + 2, baseY + 22);
        cairo_close_path(_cr);
        HairFill();
    }

    void HairInFront()
    {
        const double cy = _centreY;
        const bool hatted = CrownHidden();
        switch (_traits.Hair) {
        case HairStyle::Bald: return;
        case HairStyle::Buzz:
            CapPath(2, 20);
            Drawing::SetColor(_cr, _hair.WithAlpha(0.8));
            cairo_fill_preserve(_cr);
            Stroke(_cr, _hairShade.WithAlpha(0.6), 1.4);
            return;
        case HairStyle::Short:
            CapPath(12, 26);
            HairFill();
            return;
        case HairStyle::Pixie: {
            CapPath(10, 22);
            HairFill();
            // A side-swept fringe ending in pointed locks, longer on the left.
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - W() - 4, cy - 6);
            cairo_curve_to(_cr, CX - W() - 6, _top - 14, CX + 20, _top - 16, CX + W() + 4, cy - 30);
            const int locks = 6;
            for (int k = 0; k <= locks; ++k) {
                const double x = CX + W() - k * (2 * W()) / locks;
                const double notch = _top + 18 + k * 3.5;
                const double tip = notch + 12 + k * 1.5;
                cairo_line_to(_cr, x, notch);
                if (k < locks)
                    cairo_line_to(_cr, x - W() / locks - 4, tip);
            }
            cairo_close_path(_cr);
            HairFill();
            return;
        }
        case HairStyle::SidePart:
            CapPath(16, 24);
            HairFill();
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 22, _top - 14);
            cairo_curve_to(_cr, CX + 10, _top - 14, CX + W() + 10, _top + 2, CX + W() + 2, cy - 14);
            cairo_curve_to(_cr, CX + 30, _top + 16, CX - 4, _top + 26, CX - 24, _top + 22);
            cairo_close_path(_cr);
            HairFill();
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 22, _top - 12);
            cairo_curve_to(_cr, CX - 24, _top, CX - 26, _top + 10, CX - 24, _top + 20);
            Stroke(_cr, _hairShade, 2);
            return;
        case HairStyle::Spiky:
            if (!hatted)
                Spikes(_top, 7, 22);
            CapPath(4, 24);
            HairFill();
            return;
        case HairStyle::Mohawk:
            CapPath(0, 22);
            Drawing::SetColor(_cr, _hair.WithAlpha(0.3));
            cairo_fill(_cr);
            if (hatted)
                return;
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 14, _top + 20);
            for (int i = 0; i < 5; ++i) {
                const double x = CX - 14 + i * 7;
                cairo_line_to(_cr, x + 3.5, _top - 34 + std::abs(i - 2) * 6);
                cairo_line_to(_cr, x + 7, _top - 8);
            }
            cairo_line_to(_cr, CX + 14, _top + 20);
            cairo_close_path(_cr);
            HairFill();
            return;
        case HairStyle::Curly: {
            cairo_new_path(_cr);
            for (int i = 0; i <= 12; ++i) {
                const double a = PI + i * PI / 12;
                const double rx = W() + 4;
                const double ry = _face.HalfHeight * 0.9 + 6;
                cairo_new_sub_path(_cr);
                cairo_arc(_cr, CX + rx * std::cos(a), cy - 10 + ry * std::sin(a), 14, 0, 2 * PI);
            }
            for (int i = -2; i <= 2; ++i) {
                cairo_new_sub_path(_cr);
                cairo_arc(_cr, CX + i * 17, _top + 14 - std::abs(i) * 2, 13, 0, 2 * PI);
            }
            HairFill();
            return;
        }
        case HairStyle::Afro:
            CapPath(16, 18);
            Drawing::SetColor(_cr, _hair);
            cairo_fill_preserve(_cr);
            Stroke(_cr, _hairShade.WithAlpha(0.4), 1.5);
            return;
        case HairStyle::Bob:
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - W() - 6, cy + 40);
            cairo_curve_to(_cr, CX - W() - 12, _top - 8, CX - 30, _top - 14, CX, _top - 14);
            cairo_curve_to(_cr, CX + 30, _top - 14, CX + W() + 12, _top - 8, CX + W() + 6, cy + 40);
            cairo_line_to(_cr, CX + W() - 6, cy + 40);
            cairo_curve_to(_cr, CX + W() - 4, cy, CX + W() - 4, _top + 36, CX + W() - 8, _top + 34);
            cairo_line_to(_cr, CX - W() + 8, _top + 34);
            cairo_curve_to(_cr, CX - W() + 4, _top + 36, CX - W() + 4, cy, CX - W() + 6, cy + 40);
            cairo_close_path(_cr);
            HairFill();
            return;
        case HairStyle::Long:
        case HairStyle::Wavy:
        case HairStyle::Braids: {
            // A middle parting with a curtain of hair down each side of the face.
            const double fall = _traits.Hair == HairStyle::Wavy ? cy + 50 : cy + 40;
            for (double side : {-1.0, 1.0}) {
                cairo_new_path(_cr);
                cairo_move_to(_cr, CX, _top - 12);
                cairo_curve_to(_cr, CX + side * (W() + 8), _top - 12, CX + side * (W() + 14), cy - 20, CX + side * (W() + 8), fall);
                cairo_line_to(_cr, CX + side * (W() - 6), fall);
                cairo_curve_to(_cr, CX + side * (W() - 2), cy - 10, CX + side * (W() - 10), _top + 20, CX + side * 2, _top + 10);
                cairo_close_path(_cr);
                HairFill();
            }
            if (_traits.Hair == HairStyle::Braids)
                for (double side : {-1.0, 1.0})
                    for (int i = 0; i < 7; ++i) {
                        Drawing::Ellipse(_cr, CX + side * (W() + 2), fall + i * 11, 9, 7);
                        HairFill();
                    }
            return;
        }
        case HairStyle::Ponytail:
        case HairStyle::Bun:
            CapPath(6, 22);
            HairFill();
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 30, _top + 8);
            cairo_curve_to(_cr, CX - 10, _top - 2, CX + 20, _top - 2, CX + 36, _top + 10);
            Stroke(_cr, _hairShade.WithAlpha(0.6), 1.6);
            return;
        }
    }

    void Glasses()
    {
        if (_traits.Glasses == GlassesStyle::None)
            return;
        const Color frame = Color::Hex(0x2B2B30);
        for (double side : {-1.0, 1.0}) {
            const double x = CX + side * 22;
            cairo_new_path(_cr);
            if (_traits.Glasses == GlassesStyle::Round)
                cairo_arc(_cr, x, _eyeY, 16, 0, 2 * PI);
            else
                Drawing::RoundedRectangle(_cr, x - 18, _eyeY - 13, 36, 27, 6);
            const bool shades = _traits.Glasses == GlassesStyle::Sunglasses;
            if (shades)
                Drawing::SetLinearGradient(_cr, 0, _eyeY - 14, 0, _eyeY + 14, {{0, Color::Hex(0x3A3A48)}, {1, Color::Hex(0x101016)}});
            else
                Drawing::SetColor(_cr, WHITE.WithAlpha(0.18));
            cairo_fill_preserve(_cr);
            Stroke(_cr, frame, 3.6);
            if (shades) {
                cairo_move_to(_cr, x - 9, _eyeY - 4);
                cairo_line_to(_cr, x - 2, _eyeY - 9);
                Stroke(_cr, WHITE.WithAlpha(0.6), 3);
            }
            cairo_move_to(_cr, x + side * (_traits.Glasses == GlassesStyle::Round ? 16 : 18), _eyeY - 2);
            cairo_line_to(_cr, CX + side * (W() - 2), _eyeY - 4);
            Stroke(_cr, frame, 3);
        }
        cairo_new_path(_cr);
        cairo_move_to(_cr, CX - 6, _eyeY - 2);
        cairo_curve_to(_cr, CX - 3, _eyeY - 6, CX + 3, _eyeY - 6, CX + 6, _eyeY - 2);
        Stroke(_cr, frame, 3);
    }

    void Hat()
    {
        const Color hat = _traits.HatColor;
        const Color shade = hat.Darker(0.3);
        switch (_traits.Hat) {
        case HatStyle::None: return;
        case HatStyle::Beanie:
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - W() - 6, _top + 34);
            cairo_curve_to(_cr, CX - W() - 8, _top - 40, CX + W() + 8, _top - 40, CX + W() + 6, _top + 34);
            cairo_close_path(_cr);
            Fill(_cr, hat, shade);
            for (int i = -3; i <= 3; ++i) {
                cairo_move_to(_cr, CX + i * 14, _top + 20);
                cairo_line_to(_cr, CX + i * 11, _top - 18 + std::abs(i) * 4);
            }
            Stroke(_cr, shade.WithAlpha(0.5), 2);
            Drawing::RoundedRectangle(_cr, CX - W() - 8, _top + 16, 2 * W() + 16, 22, 10);
            Fill(_cr, hat.Lighter(0.1), shade);
            Drawing::Ellipse(_cr, CX, _top - 30, 14, 13);
            Fill(_cr, WHITE.Mixed(hat, 0.2), shade);
            return;
        case HatStyle::Cap:
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - W() - 4, _top + 30);
            cairo_curve_to(_cr, CX - W() - 6, _top - 30, CX + W() + 6, _top - 30, CX + W() + 4, _top + 30);
            cairo_close_path(_cr);
            Fill(_cr, hat, shade);
            cairo_move_to(_cr, CX, _top - 14);
            cairo_line_to(_cr, CX, _top + 26);
            Stroke(_cr, shade.WithAlpha(0.6), 2);
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - W() - 2, _top + 28);
            cairo_curve_to(_cr, CX - 30, _top + 20, CX + 30, _top + 20, CX + W() + 2, _top + 28);
            cairo_curve_to(_cr, CX + 40, _top + 46, CX - 40, _top + 46, CX - W() - 2, _top + 28);
            cairo_close_path(_cr);
            Fill(_cr, shade, shade.Darker(0.2));
            Drawing::Ellipse(_cr, CX, _top - 14, 5, 4);
            Fill(_cr, hat.Lighter(0.2), shade, 1.5);
            return;
        case HatStyle::Fedora:
        case HatStyle::Cowboy: {
            const bool cowboy = _traits.Hat == HatStyle::Cowboy;
            const double brimY = _top + 22;
            cairo_new_path(_cr);
            if (cowboy) {
                cairo_move_to(_cr, CX - 100, brimY - 22);
                cairo_curve_to(_cr, CX - 80, brimY + 10, CX + 80, brimY + 10, CX + 100, brimY - 22);
                cairo_curve_to(_cr, CX + 90, brimY + 22, CX - 90, brimY + 22, CX - 100, brimY - 22);
                cairo_close_path(_cr);
            } else {
                Drawing::Ellipse(_cr, CX, brimY, 92, 17);
            }
            Fill(_cr, hat.Darker(0.08), shade);
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 48, brimY);
            cairo_curve_to(_cr, CX - 52, _top - 40, CX - 20, _top - 42, CX, _top - 30);
            cairo_curve_to(_cr, CX + 20, _top - 42, CX + 52, _top - 40, CX + 48, brimY);
            cairo_curve_to(_cr, CX + 20, brimY + 6, CX - 20, brimY + 6, CX - 48, brimY);
            cairo_close_path(_cr);
            Fill(_cr, hat, shade);
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - 49, brimY - 12);
            cairo_curve_to(_cr, CX - 20, brimY - 6, CX + 20, brimY - 6, CX + 49, brimY - 12);
            cairo_line_to(_cr, CX + 48, brimY - 2);
            cairo_curve_to(_cr, CX + 20, brimY + 4, CX - 20, brimY + 4, CX - 48, brimY - 2);
            cairo_close_path(_cr);
            Fill(_cr, cowboy ? Color::Hex(0x5C3A1E) : Color::Hex(0x222226), shade, 1.5);
            return;
        }
        case HatStyle::Beret:
            cairo_save(_cr);
            cairo_translate(_cr, CX + 10, _top + 2);
            cairo_rotate(_cr, -0.18);
            Drawing::Ellipse(_cr, 0, 0, 68, 22);
            cairo_restore(_cr);
            Fill(_cr, hat, shade);
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX + 8, _top - 20);
            cairo_line_to(_cr, CX + 12, _top - 30);
            Stroke(_cr, shade, 4);
            return;
        case HatStyle::Headband:
            cairo_new_path(_cr);
            cairo_move_to(_cr, CX - W() - 2, _top + 34);
            cairo_curve_to(_cr, CX - 30, _top + 6, CX + 30, _top + 6, CX + W() + 2, _top + 34);
            cairo_line_to(_cr, CX + W() + 2, _top + 22);
            cairo_curve_to(_cr, CX + 30, _top - 6, CX - 30, _top - 6, CX - W() - 2, _top + 22);
            cairo_close_path(_cr);
            Fill(_cr, hat, shade, 1.8);
            return;
        case HatStyle::Flower: {
            const double fx = CX + W() - 4;
            const double fy = _top + 24;
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * PI / 5;
                Drawing::Ellipse(_cr, fx + 9 * std::sin(a), fy - 9 * std::cos(a), 8, 8);
                Fill(_cr, hat, shade, 1.5);
            }
            Drawing::Ellipse(_cr, fx, fy, 6, 6);
            Fill(_cr, Color::Hex(0xFFD23F), shade, 1.5);
            return;
        }
        }
    }
};

}

void AvatarPainter::Paint(cairo_t* cr, const AvatarTraits& traits)
{
    Portrait(cr, traits).Paint();
}

}
