/*
 * Turns a seed or a name into a repeatable stream of numbers: Next advances the state and mixes
 * it, and the other draws are built on Next. Gaussian uses up two values, the others one.
 */
#include "common/SeededRandom.h"

#include <cmath>
#include <numbers>

namespace Brimvale::AssetGen {

namespace {

std::uint64_t HashName(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : _state(seed) {}

SeededRandom::SeededRandom(std::string_view name) : _state(HashName(name)) {}

std::uint64_t SeededRandom::Next() {
  std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, so the result stays below 1.
double SeededRandom::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double SeededRandom::Range(double low, double high) { return low + (high - low) * Uniform(); }

// The count is the divisor, so it must be above zero.
int SeededRandom::Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

double SeededRandom::Gaussian() {
  // Moves the range to (0, 1], since the logarithm of 0 is infinite.
  double u = 1.0 - Uniform();
  double v = Uniform();
  return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

}  // namespace Brimvale::AssetGen
