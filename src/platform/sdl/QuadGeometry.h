#pragma once

#include <SDL.h>

#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Letterbox.h"

namespace Engine {

// Turns quads into triangles in output pixels: two for a plain quad, eighteen
// for a nine-slice panel whose corners keep their size however it stretches.
class QuadGeometry {
 public:
  // Appends one quad; imageWidth and imageHeight are the texture's pixels (0 for a solid quad).
  static void Append(const QuadCommand& quad, const Letterbox& letterbox, int imageWidth, int imageHeight,
                     std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
  static SDL_Color ToBytes(Color color);
};

}  // namespace Engine
