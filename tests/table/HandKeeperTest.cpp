// The kept hand without the table: a hand decided before the game ended is paid when it opens again.
#include <gtest/gtest.h>

#include "configuration/Settings.h"
#include "engine/prefs/Preferences.h"
#include "hand/HoldemHand.h"
#include "support/ScopedServices.h"
#include "table/HandKeeper.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;

constexpr int HUMAN = 2;

HandStart HeadsUp(const Money& wallet) {
  HandStart start;
  start.seats[0] = {true, true, Money(1000)};
  start.seats[HUMAN] = {true, true, wallet};
  start.halfBlind = 10;
  start.deck = PlainCard::FullDeck();
  return start;
}

// Both players all in before the flop: the hand is decided, but the table has not paid it yet.
TEST(HandKeeperTest, AHandDecidedButNotYetPaidIsPaidWhenTheGameOpensAgain) {
  ScopedServices services;
  auto& settings = Quellory::Configuration::Settings::GetSettings();
  settings.SetCurrentWallet(1000);
  HoldemHand played(HeadsUp(1000));
  {
    HandKeeper keeper(HUMAN);
    keeper.Begin(HeadsUp(1000));
    keeper.BlindPosted();
    keeper.BlindPosted();
    while (played.NextStep() != HoldemHand::Step::Decide) played.Advance();
    for (int turn = 0; turn < 2; ++turn) {
      const int seat = played.SeatToAct();
      const HoldemHand::Decision allIn{PlayAction::AllIn, played.Seat(seat).wallet};
      played.Act(allIn);
      keeper.Acted(seat, allIn);
      while (played.NextStep() != HoldemHand::Step::Decide && !played.IsOver() &&
             played.NextStep() != HoldemHand::Step::Showdown && played.NextStep() != HoldemHand::Step::Win)
        played.Advance();
    }
    settings.SetCurrentWallet(played.Seat(HUMAN).wallet);  // as the table took the bets
    ASSERT_TRUE(keeper.Keeping());
  }
  while (!played.IsOver()) played.Advance();

  const HandKeeper::Opening found = HandKeeper::Open(HUMAN);
  EXPECT_EQ(found.hand, nullptr) << "nothing to play on";
  EXPECT_FALSE(found.refunded);
  EXPECT_EQ(settings.CurrentWallet(), played.Seat(HUMAN).wallet);
  EXPECT_FALSE(Engine::Preferences::Current().HasKey(HandKeeper::HAND_KEY));
  EXPECT_FALSE(Engine::Preferences::Current().HasKey(HandKeeper::STAKE_KEY));
}

}  // namespace
}  // namespace Brimvale::Testing
