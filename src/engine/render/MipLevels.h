#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace Engine {

// The smaller copies of an image that keep it sharp when it is drawn small: a card 240 pixels
// wide shown 37 pixels wide on a phone is drawn from its 60-pixel copy, which the renderer's own
// filter shrinks smoothly, instead of skipping most of the full image's pixels.
//
// Level 0 is the image; each level below is half the one above in both directions (rounded
// down, never under one pixel), every pixel the average of the area it covers above, weighted
// by how much of each pixel it covers and by its alpha, so see-through pixels lend no colour to
// the edges and the image's average colour stays what it was.
class MipLevels {
 public:
  // The size of a level of an image of this size.
  static int LevelSide(int side, std::size_t level);
  // How many levels an image of this size has, itself included: down to one pixel on its longer side.
  static std::size_t CountFor(int width, int height);
  // The levels below the image (level 1 first); none for an image of one pixel.
  static std::vector<PixelImage> Below(const PixelImage& image);
  // The image averaged into a smaller size (at most its own in each direction).
  static PixelImage Shrink(const PixelImage& image, int width, int height);
  // The level to draw an image of this size from, shown over drawnPixels: the smallest level
  // still at least as large as it is drawn in both directions, so the renderer only ever shrinks
  // a level by less than half (which keeps its every pixel) or draws the image itself.
  static std::size_t LevelFor(int width, int height, std::size_t levelCount, Vector2 drawnPixels);
};

}  // namespace Engine
