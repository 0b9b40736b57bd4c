#include "platform/sdl/VisibleDisplay.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace Engine {

NoDisplayError::NoDisplayError()
    : std::runtime_error(
          "there is no display to show the game on: --headless plays it without a window, "
          "--screenshot FILE.png draws a screen to a picture") {}

void VisibleDisplay::ChooseBeforeStart() {
#ifdef __linux__
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
  std::error_code error;
  if (!std::filesystem::exists("/dev/dri", error)) throw NoDisplayError();
  // Wayland, tried first, would complain on its own that it found no compositor.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
#endif
}

void VisibleDisplay::Require() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") throw NoDisplayError();
}

}  // namespace Engine
