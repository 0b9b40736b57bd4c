#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/WallClock.h"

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

}  // namespace
}  // namespace Engine
