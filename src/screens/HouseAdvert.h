#pragma once

#include <vector>

#include "engine/ads/AdvertCaption.h"
#include "engine/ads/LocalAdvertService.h"

namespace Brimvale {

// The game's own advert as the local advert service shows it: the poster and,
// over its heading, ribbon and starburst, the texts in the player's language.
class HouseAdvert {
 public:
  static Engine::LocalAdvertService::Options Options();
  // Placed to match the poster, which leaves those spots free of words.
  static std::vector<Engine::AdvertCaption> Captions();
};

}  // namespace Brimvale
