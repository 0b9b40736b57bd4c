#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "support/ScriptedRandom.h"

namespace Engine {
namespace {

using Brimvale::Testing::ScriptedRandom;

std::vector<int> Draws(IRandomSource& source, int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(source.Range(0, 1'000'000));
  return draws;
}

TEST(SeededRandom, TheSameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
  SeededRandom first(42), second(42), other(43);
  const std::vector<int> expected = Draws(first, 100);
  EXPECT_EQ(Draws(second, 100), expected);
  EXPECT_NE(Draws(other, 100), expected);
  EXPECT_GT(std::set<int>(expected.begin(), expected.end()).size(), 95U);
}

TEST(SeededRandom, IntegersStayInTheHalfOpenRangeAndCoverItEvenly) {
  SeededRandom random(7);
  constexpr int DRAWS = 60'000;
  std::array<int, 6> counts{};
  for (int i = 0; i < DRAWS; ++i) {
    const int draw = random.Range(-3, 3);
    ASSERT_GE(draw, -3);
    ASSERT_LT(draw, 3);
    ++counts[static_cast<std::size_t>(draw + 3)];
  }
  for (int count : counts) EXPECT_NEAR(count, DRAWS / 6, DRAWS / 6 / 20);  // within 5%
}

TEST(SeededRandom, EmptyAndReversedIntegerRangesGiveTheLowerBound) {
  SeededRandom random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
  EXPECT_EQ(random.Range(9, 10), 9);
}

TEST(SeededRandom, TheWidestIntegerRangeNeitherOverflowsNorFavoursASide) {
  SeededRandom random(3);
  constexpr int DRAWS = 20'000;
  int negative = 0;
  for (int i = 0; i < DRAWS; ++i) {
    const int draw = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(draw, std::numeric_limits<int>::max());
    negative += draw < 0 ? 1 : 0;
  }
  EXPECT_NEAR(negative, DRAWS / 2, DRAWS / 50);
}

TEST(SeededRandom, ARangeThatDoesNotDivideTheGeneratorsOutputIsStillUniform) {
  // Reducing a 32-bit draw modulo 1.5 * 2^30 would put 3/4 of the draws in the lower two thirds.
  SeededRandom random(11);
  constexpr int SPAN = 3 << 29;
  constexpr int DRAWS = 60'000;
  int lowerTwoThirds = 0;
  for (int i = 0; i < DRAWS; ++i) lowerTwoThirds += random.Range(0, SPAN) < (SPAN / 3) * 2 ? 1 : 0;
  EXPECT_NEAR(lowerTwoThirds / static_cast<double>(DRAWS), 2.0 / 3.0, 0.01);
}

TEST(SeededRandom, FloatsIncludeBothEnds) {
  // Seeds found by search whose first float draw is the top, and the bottom, of the range:
  // each end is one of 2^24 + 1 equally likely steps.
  constexpr std::uint64_t DRAWS_TOP_FIRST = 8280086;
  constexpr std::uint64_t DRAWS_BOTTOM_FIRST = 15115159;
  EXPECT_EQ(SeededRandom(DRAWS_TOP_FIRST).Range(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(SeededRandom(DRAWS_TOP_FIRST).Range(-3.0f, 7.1f), 7.1f);
  EXPECT_EQ(SeededRandom(DRAWS_BOTTOM_FIRST).Range(0.0f, 1.0f), 0.0f);
  EXPECT_EQ(SeededRandom(DRAWS_BOTTOM_FIRST).Range(-3.0f, 7.1f), -3.0f);
}

TEST(SeededRandom, FloatsStayInTheClosedRangeWithTheMeanInTheMiddle) {
  SeededRandom random(9);
  double sum = 0;
  constexpr int DRAWS = 50'000;
  for (int i = 0; i < DRAWS; ++i) {
    const float draw = random.Range(-2.0f, 6.0f);
    ASSERT_GE(draw, -2.0f);
    ASSERT_LE(draw, 6.0f);
    sum += draw;
  }
  EXPECT_NEAR(sum / DRAWS, 2.0, 0.05);
  EXPECT_EQ(random.Range(0.25f, 0.25f), 0.25f);
}

TEST(Random, SeedingRepeatsTheSharedSequence) {
  Random::Seed(2024);
  const std::vector<int> first = Draws(Random::Source(), 20);
  Random::Seed(2024);
  EXPECT_EQ(Draws(Random::Source(), 20), first);
  Random::SeedFromClock();
  EXPECT_NE(Draws(Random::Source(), 20), first);
}

TEST(Random, AScriptedSourceAnswersInOrderAndFailsLoudlyWhenItRunsOut) {
  ScriptedRandom& scripted = ScriptedRandom::Install();
  scripted.QueueInts({3, 0}).QueueFloats({0.5f});
  EXPECT_EQ(Random::Range(0, 5), 3);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.5f);
  EXPECT_EQ(Random::Range(0, 2), 0);
  EXPECT_THROW(Random::Range(0, 5), std::logic_error);
  EXPECT_THROW(Random::Range(0.0f, 1.0f), std::logic_error);

  scripted.QueueInts({5}).QueueFloats({1.5f});
  EXPECT_THROW(Random::Range(0, 5), std::logic_error);  // 5 is outside [0, 5)
  EXPECT_THROW(Random::Range(0.0f, 1.0f), std::logic_error);

  Random::UseSource(nullptr);
  const int draw = Random::Range(0, 10);  // a real generator again, not the empty script
  EXPECT_GE(draw, 0);
  EXPECT_LT(draw, 10);
}

std::int64_t FixedTicks() { return 123'456; }

TEST(TickCount, IsMonotonicAndReplaceable) {
  const std::int64_t before = TickCount::Milliseconds();
  const std::int64_t after = TickCount::Milliseconds();
  EXPECT_LE(before, after);

  TickCount::UseSource(&FixedTicks);
  EXPECT_EQ(TickCount::Milliseconds(), 123'456);
  TickCount::UseSource(nullptr);
  EXPECT_NE(TickCount::Milliseconds(), 123'456);
  EXPECT_GE(TickCount::Milliseconds(), after);
}

}  // namespace
}  // namespace Engine
