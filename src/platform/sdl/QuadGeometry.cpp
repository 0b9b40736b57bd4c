#include "platform/sdl/QuadGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f)); }

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Where the slice lines cross an edge, as fractions of it: the border keeps its
// size in logical points (one image pixel is one point) but never passes the middle.
void Cuts(float border, float edgeLength, int imagePixels, float (&along)[4], float (&texture)[4]) {
  float edge = edgeLength > 0 ? std::min(border / edgeLength, 0.5f) : 0.5f;
  float image = imagePixels > 0 ? std::min(border / static_cast<float>(imagePixels), 0.5f) : 0.5f;
  along[0] = 0, along[1] = edge, along[2] = 1 - edge, along[3] = 1;
  texture[0] = 0, texture[1] = image, texture[2] = 1 - image, texture[3] = 1;
}

}  // namespace

SDL_Color QuadGeometry::ToBytes(Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void QuadGeometry::Append(const QuadCommand& quad, const Letterbox& letterbox, int imageWidth, int imageHeight,
                          std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  const SDL_Color color = ToBytes(quad.tint);
  const Vector2* c = quad.corners;
  const int first = static_cast<int>(vertices.size());
  // Upright quads (the whole interface) lie on whole pixels: their edges stay
  // sharp and the pieces of a sliced panel meet without a seam.
  const bool upright = c[0].y == c[1].y && c[3].y == c[2].y && c[0].x == c[3].x && c[1].x == c[2].x;

  auto vertex = [&](float u, float v, float tu, float tv) {
    // Bilinear over the four corners, so rotated and slanted quads slice too.
    Vector2 logical = Lerp(Lerp(c[0], c[1], u), Lerp(c[3], c[2], u), v);
    Vector2 pixel = letterbox.LogicalToPixels(logical);
    if (upright) pixel = {std::round(pixel.x), std::round(pixel.y)};
    vertices.push_back(SDL_Vertex{{pixel.x, pixel.y}, color, {tu, tv}});
  };

  if (quad.sliceBorder <= 0 || !quad.sprite) {
    vertex(0, 0, 0, 0), vertex(1, 0, 1, 0), vertex(1, 1, 1, 1), vertex(0, 1, 0, 1);
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
    return;
  }

  float u[4], tu[4], v[4], tv[4];
  Cuts(quad.sliceBorder, Length(c[1] - c[0]), imageWidth, u, tu);
  Cuts(quad.sliceBorder, Length(c[3] - c[0]), imageHeight, v, tv);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) vertex(u[column], v[row], tu[column], tv[row]);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      int topLeft = first + row * 4 + column;
      for (int i : {0, 1, 5, 0, 5, 4}) indices.push_back(topLeft + i);
    }
  }
}

}  // namespace Engine
