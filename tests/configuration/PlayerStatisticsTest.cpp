#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "configuration/PlayerStatistics.h"
#include "configuration/Settings.h"
#include "engine/prefs/MemoryPreferences.h"
#include "support/ScopedServices.h"

namespace Quellory::Configuration {
namespace {

using Engine::Money;

class PlayerStatisticsTest : public testing::Test {
 protected:
  void SetUp() override {
    auto store = std::make_unique<Engine::MemoryPreferences>();
    _store = store.get();
    _services.UsePreferences(std::move(store));
  }

  Brimvale::Testing::ScopedServices _services;
  PlayerStatistics _statistics;
  Engine::IPreferences* _store = nullptr;
};

TEST_F(PlayerStatisticsTest, CountsHandsWinsAndPeeksAndKeepsTheBiggestPot) {
  EXPECT_EQ(_statistics.HandsPlayed(), Money(0));
  EXPECT_FALSE(_statistics.BestHandHeld());
  for (int hand = 0; hand < 3; ++hand) _statistics.AddHandPlayed();
  _statistics.AddHandWon(900);
  _statistics.AddHandWon(300);
  _statistics.AddChipsSpentOnPeek(20);
  _statistics.AddChipsSpentOnPeek(40);

  // A fresh reader over the same store sees the same figures.
  const PlayerStatistics reread;
  EXPECT_EQ(reread.HandsPlayed(), Money(3));
  EXPECT_EQ(reread.HandsWon(), Money(2));
  EXPECT_EQ(reread.BiggestPotWon(), Money(900));
  EXPECT_EQ(reread.ChipsSpentOnPeeks(), Money(60));
}

TEST_F(PlayerStatisticsTest, KeepsTheBestHandByTheRankersValue) {
  _statistics.OfferShownHand({1'650'000, 3});
  _statistics.OfferShownHand({900'000, 2});
  ASSERT_TRUE(_statistics.BestHandHeld());
  EXPECT_EQ(_statistics.BestHandHeld()->rankValue, 1'650'000);
  EXPECT_EQ(_statistics.BestHandHeld()->handRank, 3);
  _statistics.OfferShownHand({4'100'000, 6});
  EXPECT_EQ(_statistics.BestHandHeld()->handRank, 6);
}

// Figures edited outside the game to what play cannot make read as nothing.
TEST_F(PlayerStatisticsTest, DamagedFiguresReadAsZeroAndNoHand) {
  const std::string over = (Money(Settings::MAX_WALLET_AMOUNT) + Money(1)).ToString();
  testing::internal::CaptureStderr();  // a text that is no number is reset, and said: the settings' tests see to that
  for (const std::string& damaged : {std::string("-3"), std::string("2.5"), std::string("lots"), std::string(), over}) {
    _store->SetString(std::string(PlayerStatistics::HANDS_WON), damaged);
    EXPECT_EQ(_statistics.HandsWon(), Money(0)) << damaged;
  }
  testing::internal::GetCapturedStderr();
  _store->SetInt(std::string(PlayerStatistics::BEST_HAND_VALUE), 100);
  for (int rank : {0, 11, -1}) {
    _store->SetInt(std::string(PlayerStatistics::BEST_HAND_RANK), rank);
    EXPECT_FALSE(_statistics.BestHandHeld()) << rank;
  }
}

TEST_F(PlayerStatisticsTest, FiguresStopAtTheWalletsCeiling) {
  _statistics.AddHandWon(Money(Settings::MAX_WALLET_AMOUNT) + Money(5));
  _statistics.AddChipsSpentOnPeek(Settings::MAX_WALLET_AMOUNT);
  _statistics.AddChipsSpentOnPeek(40);
  EXPECT_EQ(_statistics.BiggestPotWon(), Money(Settings::MAX_WALLET_AMOUNT));
  EXPECT_EQ(_statistics.ChipsSpentOnPeeks(), Money(Settings::MAX_WALLET_AMOUNT));
}

TEST_F(PlayerStatisticsTest, ResetClearsEveryFigureAndLeavesTheWallet) {
  Settings::GetSettings().SetCurrentWallet(777);
  _statistics.AddHandPlayed();
  _statistics.AddHandWon(50);
  _statistics.AddChipsSpentOnPeek(20);
  _statistics.OfferShownHand({100, 1});
  _statistics.Reset();
  EXPECT_EQ(_statistics.HandsPlayed(), Money(0));
  EXPECT_EQ(_statistics.HandsWon(), Money(0));
  EXPECT_EQ(_statistics.BiggestPotWon(), Money(0));
  EXPECT_EQ(_statistics.ChipsSpentOnPeeks(), Money(0));
  EXPECT_FALSE(_statistics.BestHandHeld());
  EXPECT_EQ(Settings::GetSettings().CurrentWallet(), Money(777));
}

}  // namespace
}  // namespace Quellory::Configuration
