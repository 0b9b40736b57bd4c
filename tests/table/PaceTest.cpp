// The pace of the table: the chosen speed shortens every wait and motion of a hand,
// a folded hand may be hurried, and the next hand may deal itself.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Quellory::Configuration::GameSpeed;

class PaceTest : public TableFixture {
 protected:
  // Checks or calls at every turn of the human until the hand ends.
  bool PlayHandCheckingOrCalling() {
    for (;;) {
      if (!RunUntil([&] { return IsEnabled(Dealer().foldButton) || IsEnabled(Dealer().nextRoundButton); }))
        return false;
      if (IsEnabled(Dealer().nextRoundButton)) return true;
      Press(IsEnabled(Dealer().checkButton) ? Dealer().checkButton : Dealer().callButton);
    }
  }
  // Real seconds from the table opening to the end of its first hand, played to a showdown.
  double RealSecondsOfAShowdownHand(GameSpeed speed) {
    Settings().SetCurrentGameSpeed(speed);
    const double opened = Engine::Time::UnscaledNow();
    OpenTable(5000);
    EXPECT_TRUE(PlayHandCheckingOrCalling());
    EXPECT_EQ(Dealer().HandNumber(), 1);
    return Engine::Time::UnscaledNow() - opened;
  }
};

TEST_F(PaceTest, AHandAtFastestTakesAQuarterOfTheTimeOfNormalAndFastHalf) {
  const double normal = RealSecondsOfAShowdownHand(GameSpeed::Normal);
  const double fast = RealSecondsOfAShowdownHand(GameSpeed::Fast);
  const double fastest = RealSecondsOfAShowdownHand(GameSpeed::Fastest);
  // Each wait ends on a whole frame, so a quicker pace rounds a little up.
  EXPECT_NEAR(fast / normal, 0.5, 0.03) << normal << " s against " << fast << " s";
  EXPECT_NEAR(fastest / normal, 0.25, 0.03) << normal << " s against " << fastest << " s";
}

TEST_F(PaceTest, TheChosenPaceHoldsOnlyWhileTheTableIsOpen) {
  Settings().SetCurrentGameSpeed(GameSpeed::Fast);
  OpenTable(5000);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2);
  Engine::ScreenRegistry::RequestOpen("Lobby");
  Run(0.1);
  ASSERT_EQ(SceneName(), "Lobby");
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PaceTest, AFoldedHandRunsOnAtFastestAndTheNextHandAtTheChosenPace) {
  Settings().SetIsFastForwardAfterFoldEnabled(true);
  HoldemPokerDealer& dealer = OpenTable(5000);
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
  Press(dealer.foldButton);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 4);
  ASSERT_TRUE(RunUntilHandEnds());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PaceTest, WithoutTheOptionAFoldKeepsThePace) {
  HoldemPokerDealer& dealer = OpenTable(5000);
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(dealer.foldButton);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PaceTest, AutoDealDealsTheNextHandAfterAShortPause) {
  Settings().SetIsAutoDealEnabled(true);
  HoldemPokerDealer& dealer = OpenTable(5000);
  ASSERT_TRUE(PlayHandCheckingOrCalling());
  Run(HoldemPokerDealer::WAIT_TIME_TO_AUTO_DEAL - 0.1);
  EXPECT_TRUE(IsEnabled(dealer.nextRoundButton)) << "play again waits out the pause";
  EXPECT_EQ(dealer.HandNumber(), 1);
  Run(0.2);
  EXPECT_EQ(dealer.HandNumber(), 2);
  EXPECT_FALSE(IsEnabled(dealer.nextRoundButton));
  ASSERT_TRUE(RunUntilHumansTurn()) << "the second hand is dealt and comes to the human";
}

TEST_F(PaceTest, PlayAgainDuringThePauseDealsOneHandOnly) {
  Settings().SetIsAutoDealEnabled(true);
  HoldemPokerDealer& dealer = OpenTable(5000);
  ASSERT_TRUE(PlayHandCheckingOrCalling());
  Press(dealer.nextRoundButton);
  Run(HoldemPokerDealer::WAIT_TIME_TO_AUTO_DEAL + 0.5);
  EXPECT_EQ(dealer.HandNumber(), 2);
}

TEST_F(PaceTest, WithoutAutoDealTheTableWaitsForPlayAgain) {
  HoldemPokerDealer& dealer = OpenTable(5000);
  ASSERT_TRUE(PlayHandCheckingOrCalling());
  Run(HoldemPokerDealer::WAIT_TIME_TO_AUTO_DEAL * 4);
  EXPECT_EQ(dealer.HandNumber(), 1);
  EXPECT_TRUE(IsEnabled(dealer.nextRoundButton));
}

}  // namespace
}  // namespace Brimvale::Testing
