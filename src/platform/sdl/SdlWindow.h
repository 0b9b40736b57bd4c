#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/FramePacer.h"

namespace Engine {

// The game's resizable, high-DPI aware window and its renderer: the graphics
// processor with vertical sync when the system has one, else SDL's software
// renderer (also where OpenGL itself would only rasterize on the processor, as
// under a virtual display). SDL_RENDER_DRIVER still picks a renderer outright.
class SdlWindow {
 public:
  // A size of 0 by 0 picks the logical screen's, shrunk to fit the display.
  // Throws std::runtime_error when no window or renderer can be made.
  SdlWindow(const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* Renderer() const { return _renderer; }
  Uint32 Id() const { return SDL_GetWindowID(_window); }
  // Shows the drawn frame, paced to the display. Where the renderer draws straight into the
  // window's own pixels, only the changed rectangles (output pixels) are sent to the display.
  void Present(const std::vector<SDL_Rect>& changed);
  // The pixel format of the window's own surface, which SDL's software renderer draws into.
  Uint32 PixelFormat() const { return SDL_GetWindowPixelFormat(_window); }
  // The renderer SDL picked ("opengl", "software", ...).
  std::string RendererName() const;

 private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  FramePacer _pacer;
};

}  // namespace Engine
