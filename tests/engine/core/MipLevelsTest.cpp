// The smaller copies of the art: which one a drawn size picks, and that shrinking keeps the
// picture's colour, weighs see-through pixels by their alpha and covers odd sizes whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/render/MipLevels.h"

namespace {

using Engine::MipLevels;
using Engine::PixelImage;

constexpr int CARD_WIDTH = 240, CARD_HEIGHT = 336;

PixelImage Filled(int width, int height, std::uint32_t (*pixel)(int x, int y)) {
  PixelImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.pixels.push_back(pixel(x, y));
  return image;
}

// The mean of each channel (alpha, then the colours weighted by it), in bytes.
std::array<double, 4> Mean(const PixelImage& image) {
  std::array<double, 4> sum{};
  for (std::uint32_t pixel : image.pixels) {
    const double alpha = pixel >> 24;
    sum[0] += alpha;
    for (int c = 1; c < 4; ++c) sum[c] += ((pixel >> (24 - 8 * c)) & 0xFF) * alpha / 255;
  }
  for (double& channel : sum) channel /= static_cast<double>(image.pixels.size());
  return sum;
}

TEST(MipLevelsTest, ACardIsDrawnFromTheSmallestLevelStillAsLargeAsItIsDrawn) {
  // 240x336, 120x168, 60x84, 30x42, 15x21, 7x10, 3x5, 1x2, 1x1.
  const std::size_t levels = MipLevels::CountFor(CARD_WIDTH, CARD_HEIGHT);
  ASSERT_EQ(levels, 9u);
  EXPECT_EQ(MipLevels::LevelSide(CARD_WIDTH, 4), 15);
  EXPECT_EQ(MipLevels::LevelSide(CARD_WIDTH, 5), 7);
  EXPECT_EQ(MipLevels::LevelSide(CARD_WIDTH, 8), 1);
  struct Case {
    const char* what;
    Engine::Vector2 drawn;
    std::size_t level;
  };
  for (const Case& c : {
           Case{"larger than the image", {480, 672}, 0},
           Case{"at its own size", {240, 336}, 0},
           Case{"a hair over half", {121, 170}, 0},
           Case{"half, give or take rounding", {120.4f, 168}, 1},
           Case{"a hand-rankings example on a phone", {37, 52}, 2},
           Case{"a quarter exactly", {60, 84}, 2},
           Case{"narrow but full height: height decides", {37, 336}, 0},
           Case{"wide but low: width decides", {200, 40}, 0},
           Case{"seen edge on while it turns", {0, 52}, 2},
           Case{"nothing left of it", {0, 0}, 8},
       })
    EXPECT_EQ(MipLevels::LevelFor(CARD_WIDTH, CARD_HEIGHT, levels, c.drawn), c.level) << c.what;
  // An image with only some of its levels made draws from the smallest it has.
  EXPECT_EQ(MipLevels::LevelFor(CARD_WIDTH, CARD_HEIGHT, 2, {37, 52}), 1u);
  EXPECT_EQ(MipLevels::LevelFor(CARD_WIDTH, CARD_HEIGHT, 1, {37, 52}), 0u);
}

TEST(MipLevelsTest, EveryLevelKeepsThePicturesAverageColour) {
  // A card-sized picture of busy, half see-through noise, and a ramp whose brightest column is the
  // odd one out that halving in pairs would drop.
  const PixelImage noise = Filled(CARD_WIDTH + 1, CARD_HEIGHT + 1, [](int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h *= 2654435761u;
    return (h & 0x80000000u ? 0xFF000000u : 0x60000000u) | (h & 0x00FFFFFFu);
  });
  const PixelImage ramp = Filled(15, 3, [](int x, int) { return 0xFF000000u | static_cast<std::uint32_t>(x * 17); });
  for (const PixelImage* image : {&noise, &ramp}) {
    const std::array<double, 4> original = Mean(*image);
    const std::vector<PixelImage> levels = MipLevels::Below(*image);
    ASSERT_EQ(levels.size() + 1, MipLevels::CountFor(image->width, image->height));
    for (std::size_t level = 0; level < levels.size(); ++level) {
      const PixelImage& shrunk = levels[level];
      EXPECT_EQ(shrunk.width, MipLevels::LevelSide(image->width, level + 1));
      EXPECT_EQ(shrunk.height, MipLevels::LevelSide(image->height, level + 1));
      const std::array<double, 4> mean = Mean(shrunk);
      for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(mean[c], original[c], 1.0) << image->width << " wide, level " << level + 1 << ", channel " << c;
    }
  }
}

TEST(MipLevelsTest, SeeThroughPixelsLendNoColourToTheEdges) {
  // A card's red corner beside the clear pixels around it (clear black, as pictures store them).
  const PixelImage corner{2, 2, {0xFFFF0000u, 0x00000000u, 0x00000000u, 0x00000000u}};
  const PixelImage shrunk = MipLevels::Shrink(corner, 1, 1);
  EXPECT_EQ(shrunk.pixels[0], 0x40FF0000u);  // a quarter covered, and still pure red: no dark fringe
  // A one-pixel checkerboard averages to an even grey, not to one of its colours.
  const PixelImage checks = Filled(4, 4, [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u; });
  for (std::uint32_t pixel : MipLevels::Shrink(checks, 2, 2).pixels) EXPECT_EQ(pixel, 0xFF808080u);
}

}  // namespace
