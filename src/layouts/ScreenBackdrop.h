#pragma once

#include "assets/AssetNames.h"

namespace Engine {
class UIImage;
}

namespace Brimvale {

class LayoutKit;

// The picture behind the lobby and the menu screens, filling the whole screen, and
// the kind of game written under the name it shows.
class ScreenBackdrop {
 public:
  static constexpr const char* IMAGE = AssetNames::LOBBY_BACKDROP;
  static Engine::UIImage& Build(LayoutKit& kit);
};

}  // namespace Brimvale
