#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Camera.h"

namespace Engine {

namespace {
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;

// Most of the display's usable area, in the logical screen's shape.
void FitToDisplay(int& width, int& height) {
  width = static_cast<int>(Camera::SCREEN_WIDTH), height = static_cast<int>(Camera::SCREEN_HEIGHT);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  double shrink = std::min({1.0, 0.9 * usable.w / width, 0.9 * usable.h / height});
  width = static_cast<int>(width * shrink), height = static_cast<int>(height * shrink);
}

SDL_Window* CreateWindow(const std::string& title, int width, int height) {
  if (width <= 0 || height <= 0) FitToDisplay(width, height);
  width = std::max(width, MIN_WIDTH), height = std::max(height, MIN_HEIGHT);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
  return window;
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  if (SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return gpu;
  SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!software) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  return software;
}

double RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}
}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height)
    : _window(CreateWindow(title, width, height)),
      _pacer(RefreshRate(_window)) {
  try {
    _renderer = CreateRenderer(_window);
  } catch (...) {
    SDL_DestroyWindow(_window);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
}

void SdlWindow::Present() {
  SDL_RenderPresent(_renderer);
  _pacer.WaitAfterPresent();
}

std::string SdlWindow::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer, &info);
  return info.name ? info.name : "unknown";
}

}  // namespace Engine
