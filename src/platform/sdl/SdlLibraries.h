#pragma once

#include <SDL.h>

namespace Engine {

// SDL with the font and image libraries, started for as long as it lives.
class SdlLibraries {
 public:
  // The SDL subsystems to start (0 for none: an offscreen surface needs no video).
  explicit SdlLibraries(Uint32 subsystems);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace Engine
