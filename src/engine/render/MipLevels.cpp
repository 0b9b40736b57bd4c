#include "engine/render/MipLevels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// A level's pixel shown within half a pixel of its size still counts as large enough: enlarging it
// by so little blurs nothing, and the next level up would be shrunk by half.
constexpr float SIZE_TOLERANCE = 0.5f;

// Alpha, then the three colours multiplied by it, so that averaging weighs each colour by how
// much of it shows.
using Premultiplied = std::array<float, 4>;

Premultiplied Unpack(std::uint32_t pixel) {
  const auto alpha = static_cast<float>(pixel >> 24);
  return {alpha, static_cast<float>((pixel >> 16) & 0xFF) * alpha, static_cast<float>((pixel >> 8) & 0xFF) * alpha,
          static_cast<float>(pixel & 0xFF) * alpha};
}

// Rounded to the nearest byte by adding a half, which is right for values never negative and
// quicker than lround in the loop over every pixel.
std::uint32_t Byte(float value) {
  return static_cast<std::uint32_t>(std::min(value, 255.f) + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

std::uint32_t Pack(const Premultiplied& sum) {
  const float alpha = sum[0];
  if (alpha <= 0) return 0;
  const float unmultiply = 1 / alpha;
  return Byte(alpha) << 24 | Byte(sum[1] * unmultiply) << 16 | Byte(sum[2] * unmultiply) << 8 |
         Byte(sum[3] * unmultiply);
}

// The pixels above one pixel of a shrunk side, and the share of it each covers.
struct Footprint {
  int first = 0;
  std::vector<float> shares;
};

std::vector<Footprint> Footprints(int from, int to) {
  std::vector<Footprint> footprints(static_cast<std::size_t>(to));
  const double ratio = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * ratio, end = (i + 1) * ratio;
    Footprint& footprint = footprints[static_cast<std::size_t>(i)];
    footprint.first = static_cast<int>(std::floor(start));
    const int last = std::min(from, static_cast<int>(std::ceil(end)));
    for (int j = footprint.first; j < last; ++j) {
      const double covered = std::min(j + 1.0, end) - std::max(static_cast<double>(j), start);
      footprint.shares.push_back(static_cast<float>(covered / ratio));
    }
  }
  return footprints;
}

}  // namespace

int MipLevels::LevelSide(int side, std::size_t level) {
  return level >= 31 ? 1 : std::max(1, side >> static_cast<int>(level));
}

std::size_t MipLevels::CountFor(int width, int height) {
  std::size_t count = 1;
  for (int side = std::max(width, height); side > 1; side /= 2) ++count;
  return count;
}

std::vector<PixelImage> MipLevels::Below(const PixelImage& image) {
  std::vector<PixelImage> levels;
  const std::size_t count = CountFor(image.width, image.height);
  for (std::size_t level = 1; level < count; ++level) {
    const PixelImage& above = levels.empty() ? image : levels.back();
    levels.push_back(Shrink(above, LevelSide(image.width, level), LevelSide(image.height, level)));
  }
  return levels;
}

PixelImage MipLevels::Shrink(const PixelImage& image, int width, int height) {
  width = std::clamp(width, 1, image.width), height = std::clamp(height, 1, image.height);
  const std::vector<Footprint> across = Footprints(image.width, width), down = Footprints(image.height, height);
  const auto shrunkWidth = static_cast<std::size_t>(width);
  PixelImage shrunk{width, height, std::vector<std::uint32_t>(shrunkWidth * static_cast<std::size_t>(height))};
  // One row at a time, so that a full-screen picture needs only a few rows of sums: each row
  // above is averaged across into a narrow row, and the narrow rows are summed down.
  std::vector<Premultiplied> row(static_cast<std::size_t>(image.width)), narrow(shrunkWidth), sums(shrunkWidth);
  for (int y = 0; y < height; ++y) {
    std::fill(sums.begin(), sums.end(), Premultiplied{});
    const Footprint& rows = down[static_cast<std::size_t>(y)];
    for (std::size_t r = 0; r < rows.shares.size(); ++r) {
      const int above = rows.first + static_cast<int>(r);
      for (int x = 0; x < image.width; ++x) row[static_cast<std::size_t>(x)] = Unpack(image.At(x, above));
      std::fill(narrow.begin(), narrow.end(), Premultiplied{});
      for (std::size_t x = 0; x < shrunkWidth; ++x) {
        const Footprint& columns = across[x];
        for (std::size_t i = 0; i < columns.shares.size(); ++i) {
          const Premultiplied& pixel = row[static_cast<std::size_t>(columns.first) + i];
          for (std::size_t c = 0; c < 4; ++c) narrow[x][c] += pixel[c] * columns.shares[i];
        }
      }
      const float share = rows.shares[r];
      for (std::size_t x = 0; x < shrunkWidth; ++x)
        for (std::size_t c = 0; c < 4; ++c) sums[x][c] += narrow[x][c] * share;
    }
    for (std::size_t x = 0; x < shrunkWidth; ++x)
      shrunk.pixels[static_cast<std::size_t>(y) * shrunkWidth + x] = Pack(sums[x]);
  }
  return shrunk;
}

std::size_t MipLevels::LevelFor(int width, int height, std::size_t levelCount, Vector2 drawnPixels) {
  auto largeEnough = [&](std::size_t level) {
    return static_cast<float>(LevelSide(width, level)) + SIZE_TOLERANCE >= drawnPixels.x &&
           static_cast<float>(LevelSide(height, level)) + SIZE_TOLERANCE >= drawnPixels.y;
  };
  std::size_t level = 0;
  while (level + 1 < levelCount && largeEnough(level + 1)) ++level;
  return level;
}

}  // namespace Engine
