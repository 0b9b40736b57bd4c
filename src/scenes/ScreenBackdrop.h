#pragma once

namespace Engine {
class UIImage;
}

namespace Brimvale {

class LayoutKit;

// The picture behind the lobby and the menu screens, filling the whole screen.
class ScreenBackdrop {
 public:
  static constexpr const char* IMAGE = "Textures/UI/LobbyBackdrop";
  static Engine::UIImage& Build(LayoutKit& kit);
};

}  // namespace Brimvale
