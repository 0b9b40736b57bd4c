#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// Where the shared generator's draws come from; tests script it.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // Uniform integer in [lo, hi); lo when hi <= lo.
  virtual int Range(int lo, int hi) = 0;
  // Uniform float in [lo, hi], both ends included.
  virtual float Range(float lo, float hi) = 0;
};

// A seeded pseudo-random generator (also the deck's per-shuffle generator).
class SeededRandom final : public IRandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  int Range(int lo, int hi) override;
  float Range(float lo, float hi) override;

 private:
  std::uint64_t Next();
  // Uniform over [0, bound), bound at most 2^32.
  std::uint64_t Below(std::uint64_t bound);
  std::uint64_t _state[4] = {};
};

// The one generator shared by the whole game.
class Random {
 public:
  static int Range(int lo, int hi) { return Source().Range(lo, hi); }
  static float Range(float lo, float hi) { return Source().Range(lo, hi); }
  static void Seed(std::uint64_t seed);
  static void SeedFromClock();
  // Seeds the shared generator and draws each shuffle's seed from it too, so that one seed deals
  // and plays the same game on every run.
  static void SeedEveryDraw(std::uint64_t seed);
  // nullptr returns to a generator seeded from the clock.
  static void UseSource(std::unique_ptr<IRandomSource> source);
  static IRandomSource& Source();
};

// A monotonic millisecond tick count, the deck's shuffle seed; replaceable in tests.
class TickCount {
 public:
  static std::int64_t Milliseconds();
  static void UseSource(std::int64_t (*source)());  // nullptr restores the real clock
};

}  // namespace Engine
