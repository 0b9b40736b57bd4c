#include "TurningPlatform.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace Brimvale {

TurningPlatform::TurningPlatform(OptionValues::WindowSize window, std::filesystem::path fontFolder)
    : _fontFolder(std::move(fontFolder)) {
  Resize(window);
}

void TurningPlatform::Resize(OptionValues::WindowSize window) {
  auto same = std::ranges::find_if(_surfaces, [&](const auto& surface) {
    return surface->window.width == window.width && surface->window.height == window.height;
  });
  if (same == _surfaces.end()) same = _surfaces.insert(same, std::make_unique<Surface>(window, _fontFolder));
  _current = same->get();
  // A surface made earlier set the screen to its own shape; the frame that follows is laid out for this one.
  Engine::Screen::FitWindow({static_cast<float>(window.width), static_cast<float>(window.height)});
}

}  // namespace Brimvale
