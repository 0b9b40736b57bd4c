#pragma once

#include <cairo.h>

#include <string>

namespace Brimvale::AssetGen {

// The portraits of "Textures/Avatars": "Avatars_0" to "Avatars_45".
class AvatarSheet {
public:
    static constexpr int COUNT = 46;

    static std::string ImageName(int index);
    static void Paint(cairo_t* cr, int index);
};

}
