#pragma once

#include <cairo.h>

#include <string>

#include "assets/AssetNames.h"

namespace Brimvale::AssetGen {

// The 46 portraits of the avatar sheet, numbered from 0.
class AvatarSheet {
 public:
  static constexpr int COUNT = AssetNames::AVATAR_COUNT;

  static std::string ImageName(int index);
  static void Paint(cairo_t* cr, int index);
};

}  // namespace Brimvale::AssetGen
