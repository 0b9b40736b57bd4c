/*
 * Turns a sheet index into an image name or a painted portrait, with the cast table supplying the
 * character for that index.
 */
#include "portraits/AvatarSheet.h"

#include <stdexcept>

#include "portraits/AvatarCast.h"
#include "portraits/AvatarPainter.h"

namespace Brimvale::AssetGen {

// Stops the build when a portrait is added on one side only.
static_assert(AvatarSheet::COUNT == AvatarCast::COUNT);

std::string AvatarSheet::ImageName(int index) {
  // Refuses a bad index here, so no name is made for an image that has no character.
  if (index < 0 || index >= COUNT) throw std::out_of_range("No avatar " + std::to_string(index));
  return AssetNames::AVATAR_PREFIX + std::to_string(index);
}

void AvatarSheet::Paint(cairo_t* cr, int index) { AvatarPainter::Paint(cr, AvatarCast::All().at(index)); }

}  // namespace Brimvale::AssetGen
