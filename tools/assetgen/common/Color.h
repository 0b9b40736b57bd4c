/*
 * Holds a colour and derives others from it by linear mixing, all usable at compile time.
 */
#pragma once

#include <cstdint>

namespace Brimvale::AssetGen {

// An RGBA colour with components in 0..1, as cairo takes them.
struct Color {
  double R = 0;
  double G = 0;
  double B = 0;
  double A = 1;

  // Takes red in the highest of three bytes: 0xC8102E gives R = 200 / 255, about 0.78.
  static constexpr Color Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }

  constexpr Color Mixed(Color other, double t) const {
    return {R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t, A + (other.A - A) * t};
  }

  // The target takes this colour's own A, so mixing leaves the opacity unchanged.
  constexpr Color Lighter(double t) const { return Mixed({1, 1, 1, A}, t); }
  constexpr Color Darker(double t) const { return Mixed({0, 0, 0, A}, t); }
  constexpr Color WithAlpha(double alpha) const { return {R, G, B, alpha}; }
};

}  // namespace Brimvale::AssetGen
