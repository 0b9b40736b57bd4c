#pragma once

#include <cstdint>
#include <string_view>

namespace Brimvale::AssetGen {

// A small SplitMix64 generator: every asset seeds its own from its name, so the
// bytes never depend on the order in which the worker threads draw them.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed);
  explicit SeededRandom(std::string_view name);

  std::uint64_t Next();
  double Uniform();                       // in [0, 1)
  double Range(double low, double high);  // in [low, high)
  int Below(int count);                   // in 0 .. count - 1
  double Gaussian();                      // mean 0, deviation 1

 private:
  std::uint64_t _state;
};

}  // namespace Brimvale::AssetGen
