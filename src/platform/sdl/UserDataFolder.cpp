/*
 * Asks SDL for the preferences folder and hands it back as a path.
 */
#include "platform/sdl/UserDataFolder.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {

std::filesystem::path UserDataFolder::Of(const std::string& organization, const std::string& application) {
  char* folder = SDL_GetPrefPath(organization.c_str(), application.c_str());
  if (!folder) throw std::runtime_error(std::string("There is no folder for the preferences: ") + SDL_GetError());
  // Copied before the free, because SDL leaves its string to the caller.
  std::filesystem::path path = folder;
  SDL_free(folder);
  return path;
}

}  // namespace Engine
