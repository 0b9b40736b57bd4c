#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"

namespace Engine {
namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

// Sets TZ for one test and puts the old value back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (_old) {
      setenv("TZ", _old->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> _old;
};

constexpr std::int64_t HOUR = 3600 * WallClock::TICKS_PER_SECOND;

TEST(WallClock, CountsTicksFromTheFirstDayOfTheYearOne) {
  const std::chrono::system_clock::time_point epoch{};
  EXPECT_EQ(WallClock::UtcTicks(epoch), 621'355'968'000'000'000);
  EXPECT_EQ(WallClock::UtcTicks(sys_days{std::chrono::year{2000} / 1 / 1}), 630'822'816'000'000'000);
  EXPECT_EQ(WallClock::UtcTicks(sys_days{std::chrono::year{2024} / 2 / 29} + 12h + 30min + 15s + 250ms),
            638'448'066'152'500'000);
  EXPECT_EQ(WallClock::UtcTicks(epoch - 1s), 621'355'968'000'000'000 - WallClock::TICKS_PER_SECOND);
}

TEST(WallClock, LocalTimeAddsTheZoneOffsetInForceAtTheInstant) {
  const TimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
  const auto winter = sys_days{std::chrono::year{2024} / 1 / 15};
  const auto summer = sys_days{std::chrono::year{2024} / 7 / 15};
  EXPECT_EQ(WallClock::LocalTicks(winter), WallClock::UtcTicks(winter) - 5 * HOUR);
  EXPECT_EQ(WallClock::LocalTicks(summer), WallClock::UtcTicks(summer) - 4 * HOUR);

  const TimeZone india("IST-5:30");
  EXPECT_EQ(WallClock::LocalTicks({}), WallClock::UNIX_EPOCH_TICKS + 5 * HOUR + HOUR / 2);
}

// The zone is kept between time stamps, which come hundreds a hand; a new TZ counts from the next one.
TEST(WallClock, ANewZoneCountsFromTheNextTimeStampOfTheSameSecond) {
  const auto noon = sys_days{std::chrono::year{2024} / 1 / 15} + 12h;
  const TimeZone tokyo("JST-9");
  EXPECT_EQ(WallClock::LocalTicks(noon), WallClock::UtcTicks(noon) + 9 * HOUR);
  EXPECT_EQ(WallClock::LocalTicks(noon + 1ms), WallClock::UtcTicks(noon + 1ms) + 9 * HOUR);
  {
    const TimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(WallClock::LocalTicks(noon), WallClock::UtcTicks(noon) - 5 * HOUR);
  }
  EXPECT_EQ(WallClock::LocalTicks(noon), WallClock::UtcTicks(noon) + 9 * HOUR);
}

TEST(WallClock, NowIsTheLocalClockUnlessATestSetsTheTime) {
  const TimeZone india("IST-5:30");
  const std::int64_t expected = WallClock::UtcTicks(std::chrono::system_clock::now()) + 5 * HOUR + HOUR / 2;
  EXPECT_NEAR(static_cast<double>(WallClock::NowTicks()), static_cast<double>(expected),
              5.0 * WallClock::TICKS_PER_SECOND);

  WallClock::UseSource([] { return std::int64_t{42}; });
  EXPECT_EQ(WallClock::NowTicks(), 42);
  WallClock::UseSource({});
  EXPECT_GT(WallClock::NowTicks(), expected - WallClock::TICKS_PER_SECOND);
}

TEST(WallClock, AStoredInstantIsAPlainTickCountWithinTheCalendarOrReadsAsZero) {
  const struct {
    const char* text;
    std::int64_t ticks;
  } cases[] = {
      {"0", 0},
      {"638448066152500000", 638'448'066'152'500'000},
      {"3155378975999999999", WallClock::MAX_TICKS},
      {"3155378976000000000", 0},  // the first tick of the year 10000
      {"9223372036854775807", 0},
      {"-9223372036854775808", 0},
      {"-1", 0},
      {"99999999999999999999", 0},
      {"", 0},
      {" 12", 0},
      {"+12", 0},
      {"12x", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WallClock::ParseTicks(c.text), c.ticks) << "[" << c.text << "]";
}

TEST(WallClock, SecondsBetweenAnyTwoTickCountsKeepEveryTickAndNeverOverflow) {
  constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t NOW = 639'079'632'000'000'000;
  const struct {
    std::int64_t from, to;
    double seconds;
  } cases[] = {
      {NOW, NOW + 3600 * WallClock::TICKS_PER_SECOND + 1, 3600.0000001},
      {NOW + 1, NOW, -0.0000001},
      {-1, 1, 0.0000002},
      {0, WallClock::MAX_TICKS, 315'537'897'599.9999999},
      {MIN, NOW, 922'337'203'685.4775808 + 63'907'963'200.0},
      {MIN, MAX, 1'844'674'407'370.9551615},
      {MAX, MIN, -1'844'674'407'370.9551615},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(WallClock::SecondsBetween(c.from, c.to), c.seconds) << c.from << " to " << c.to;
}

}  // namespace
}  // namespace Engine
