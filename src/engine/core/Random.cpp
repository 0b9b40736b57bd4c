#include "engine/core/Random.h"

#include <chrono>
#include <climits>
#include <cmath>

namespace Engine {

namespace {

// Spreads a seed of any quality over the generator's 256 bits of state.
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::unique_ptr<IRandomSource>& SharedSource() {
  static std::unique_ptr<IRandomSource> source = std::make_unique<SeededRandom>(ClockSeed());
  return source;
}

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t (*tickSource)() = nullptr;

// Draws for floats: the unit interval in steps of 2^-24, 0 and 1 both among them.
constexpr std::uint64_t FLOAT_STEPS = 1ULL << 24;

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  for (std::uint64_t& word : _state) word = SplitMix64(seed);
}

// xoshiro256** by Blackman and Vigna.
std::uint64_t SeededRandom::Next() {
  const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
  const std::uint64_t shifted = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= shifted;
  _state[3] = RotateLeft(_state[3], 45);
  return result;
}

// Lemire's multiply-and-reject: exactly uniform over [0, bound) for any bound up to 2^32.
std::uint64_t SeededRandom::Below(std::uint64_t bound) {
  std::uint64_t product = (Next() >> 32) * bound;
  if ((product & 0xFFFFFFFFULL) < bound) {
    const std::uint64_t threshold = ((1ULL << 32) - bound) % bound;
    while ((product & 0xFFFFFFFFULL) < threshold) product = (Next() >> 32) * bound;
  }
  return product >> 32;
}

int SeededRandom::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>(Below(span)));
}

float SeededRandom::Range(float lo, float hi) {
  const float unit = static_cast<float>(Below(FLOAT_STEPS + 1)) / static_cast<float>(FLOAT_STEPS);
  return std::lerp(lo, hi, unit);
}

void Random::Seed(std::uint64_t seed) { SharedSource() = std::make_unique<SeededRandom>(seed); }

void Random::SeedFromClock() { Seed(ClockSeed()); }

void Random::SeedEveryDraw(std::uint64_t seed) {
  Seed(seed);
  TickCount::UseSource([] { return static_cast<std::int64_t>(Random::Range(0, INT_MAX)); });
}

void Random::UseSource(std::unique_ptr<IRandomSource> source) {
  SharedSource() = source ? std::move(source) : std::make_unique<SeededRandom>(ClockSeed());
}

IRandomSource& Random::Source() { return *SharedSource(); }

std::int64_t TickCount::Milliseconds() { return tickSource != nullptr ? tickSource() : SteadyMilliseconds(); }

void TickCount::UseSource(std::int64_t (*source)()) { tickSource = source; }

}  // namespace Engine
