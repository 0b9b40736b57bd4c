#pragma once

#include <cairo.h>

namespace Brimvale::AssetGen {

// The full-screen pictures, each lying down (1280 × 720) and upright (720 × 1600, a
// phone's shape): the lobby's backdrop with the game's name, and the house advert for
// the game itself. Apart from the name, they carry no words: the game
// lays its texts over them in the player's language.
class PosterPainter {
 public:
  static constexpr int WIDTH = 1280;
  static constexpr int HEIGHT = 720;
  static constexpr int UPRIGHT_WIDTH = 720;
  static constexpr int UPRIGHT_HEIGHT = 1600;

  static void LobbyBackdrop(cairo_t* cr);
  static void LobbyBackdropUpright(cairo_t* cr);
  static void Advert(cairo_t* cr);
  static void AdvertUpright(cairo_t* cr);
};

}  // namespace Brimvale::AssetGen
