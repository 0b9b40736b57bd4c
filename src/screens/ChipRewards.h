#pragma once

#include <cstdint>
#include <string>

#include "engine/money/Money.h"

namespace Quellory::Configuration {
class ISettings;
}

namespace Brimvale {

// The two ways to more chips and their timers: free chips once every four hours and
// a rewarded advert once an hour. Both times are kept in the settings, so the lobby,
// the free chips screen and the table's offer to a player out of chips agree.
class ChipRewards {
 public:
  static constexpr double SECONDS_TO_GET_FREE_CHIPS = 14400.0;
  static inline const Engine::Money FREE_REWARD_AMOUNT{25000};
  static constexpr double SECONDS_TO_WATCH_ADVERT = 3600.0;
  static inline const Engine::Money ADVERT_REWARD_AMOUNT{250000};

  // Reads when each reward was last taken.
  explicit ChipRewards(Quellory::Configuration::ISettings& settings);

  bool CanGetFreeChips() const { return SecondsSinceFreeChips() > SECONDS_TO_GET_FREE_CHIPS; }
  // "03:59:59" while the four hours run.
  std::string FreeChipsCountdown() const;
  void TakeFreeChips();

  // Whether the hour since the last advert is over; a request still waiting is the caller's to know.
  bool IsAdvertDue() const { return SecondsSinceAdvert() > SECONDS_TO_WATCH_ADVERT; }
  // "59:59" while the hour runs.
  std::string AdvertCountdown() const;
  void PayAdvert();

  // A player who cannot post the big blind cannot play a hand, and cannot pay for a peek either.
  static bool IsShortOfChips(const Engine::Money& wallet, const Engine::Money& blind) { return wallet < blind; }

 private:
  double SecondsSinceFreeChips() const;
  double SecondsSinceAdvert() const;

  Quellory::Configuration::ISettings& _settings;
  std::int64_t _lastTimeGotFreeChips = 0;
  std::int64_t _lastTimeWatchedAdvert = 0;
};

}  // namespace Brimvale
