#include "TurningPlatform.h"

namespace Brimvale {

TurningPlatform::TurningPlatform(Hold held, Hold turned, std::filesystem::path fontFolder)
    : _held(held, fontFolder), _turned(turned, fontFolder) {
  Use(_held);
}

void TurningPlatform::Turn() { Use(_current == &_held ? _turned : _held); }

void TurningPlatform::Use(Surface& surface) {
  _current = &surface;
  // The other surface, made or used last, set the screen to its own shape; the frame that follows
  // is laid out for this one.
  const Hold& hold = surface.hold;
  Engine::Screen::FitWindow({static_cast<float>(hold.window.width), static_cast<float>(hold.window.height)},
                            hold.insets);
}

}  // namespace Brimvale
