#include "platform/sdl/SdlLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace Engine {

SdlLibraries::SdlLibraries(Uint32 subsystems) {
  if (SDL_Init(subsystems) != 0) throw std::runtime_error(std::string("SDL did not start: ") + SDL_GetError());
  if (TTF_Init() != 0) {
    SDL_Quit();
    throw std::runtime_error(std::string("SDL_ttf did not start: ") + TTF_GetError());
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    TTF_Quit();
    SDL_Quit();
    throw std::runtime_error(std::string("SDL_image has no PNG support: ") + IMG_GetError());
  }
}

SdlLibraries::~SdlLibraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace Engine
