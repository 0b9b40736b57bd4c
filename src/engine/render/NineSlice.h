#pragma once

#include <algorithm>

namespace Engine {

// Where the slice lines of a nine-slice panel cross one edge, as fractions of it: the border
// keeps its size in logical points (one image pixel is one point) but never passes the middle.
struct NineSlice {
  float along[4];    // of the edge on screen
  float texture[4];  // of the image

  NineSlice(float border, float edgeLength, int imagePixels) {
    float edge = edgeLength > 0 ? std::min(border / edgeLength, 0.5f) : 0.5f;
    float image = imagePixels > 0 ? std::min(border / static_cast<float>(imagePixels), 0.5f) : 0.5f;
    along[0] = 0, along[1] = edge, along[2] = 1 - edge, along[3] = 1;
    texture[0] = 0, texture[1] = image, texture[2] = 1 - image, texture[3] = 1;
  }
};

}  // namespace Engine
