#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// An image's pixels in memory, row after row with nothing between the rows. Each pixel is one
// 32-bit word with its alpha in the top byte (0xAARRGGBB or 0xAABBGGRR: the colour channels are
// treated alike, so their order is the backend's); colours are not premultiplied.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace Engine
