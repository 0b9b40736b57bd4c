// The peek hint: shown at the first deal the human plays, never again.
#include <gtest/gtest.h>

#include "engine/money/CurrencyFormat.h"
#include "support/TableFixture.h"
#include "table/PeekHint.h"
#include "table/ResultBanner.h"

namespace Brimvale::Testing {
namespace {

using Move = ScriptedStrategy;

class PeekHintTest : public TableFixture {
 protected:
  // Goes through Dealer() on each call instead of keeping a reference, since the tests open the
  // table more than once.
  PeekHint& Hint() const { return *Dealer().peekHint; }
};

// Follows the hint over three deals: the first, where a peek removes it, the next hand at the same
// table, and a new visit. The stored setting is what has to carry over to the last one.
TEST_F(PeekHintTest, TheFirstDealShowsTheHintWithThePriceUntilThePeekAndNeverAgain) {
  ASSERT_FALSE(Settings().IsPeekHintShown());
  HoldemPokerDealer& dealer = OpenTable(5000);
  EXPECT_FALSE(Hint().IsShown()) << "nothing to peek at before the deal";
  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_TRUE(Hint().IsShown());
  EXPECT_EQ(Hint().hintText->text, "Tap any hidden card to peek");
  EXPECT_EQ(Hint().priceText->text, "Each peek costs " + Engine::CurrencyFormat::Format(20));
  EXPECT_TRUE(Settings().IsPeekHintShown()) << "remembered the moment it shows";

  TapCard(dealer.GetSeat(1).FirstCard());
  // The token is on the human's seat, so no blind has been paid and the peek's 20 is the only
  // change: 4980.
  ASSERT_EQ(Human().Wallet(), Engine::Money(5000 - 20)) << "the peek was paid";
  EXPECT_FALSE(Hint().IsShown());

  Press(dealer.foldButton);
  ASSERT_TRUE(RunUntilHandEnds());
  Press(dealer.nextRoundButton);
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_FALSE(Hint().IsShown()) << "not on the next deal";

  OpenTable(5000);
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_FALSE(Hint().IsShown()) << "not on the next visit";
}

TEST_F(PeekHintTest, AnUnpeekedHintGoesWithTheHandAndStaysShownOnce) {
  HoldemPokerDealer& dealer = OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  // Waits for the hint itself, because with every bot folding the big blind wins without getting a
  // turn.
  ASSERT_TRUE(RunUntil([&] { return Hint().IsShown(); }));
  ASSERT_TRUE(RunUntilHandEnds());
  EXPECT_FALSE(Hint().IsShown());
  Press(dealer.nextRoundButton);
  // The hint comes with a deal, so its absence means something only once the second hand is dealt.
  // The hand number keeps the first hand from satisfying the wait.
  ASSERT_TRUE(RunUntil(
      [&] { return dealer.HandNumber() == 2 && dealer.Street() == TableStreet::PreFlop && dealer.HandIsDealt(); }));
  EXPECT_FALSE(Hint().IsShown());
}

// Both open where the hint lies on a phone held upright.
TEST_F(PeekHintTest, TheLeaveQuestionAndAPotsResultTakeTheHintsPlace) {
  HoldemPokerDealer& dealer = OpenTable(5000, 4);  // the human's big blind is at stake
  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_TRUE(Hint().IsShown());
  Press(dealer.backButton);
  EXPECT_TRUE(dealer.leaveHandPanel->ActiveSelf());
  EXPECT_FALSE(Hint().IsShown()) << "the leave question";

  OpenTable(5000);
  // The earlier visit has already marked the hint as shown. Clearing the mark before the table
  // opens again makes the next deal count as a first one.
  Settings().SetIsPeekHintShown(false);
  HoldemPokerDealer& next = OpenTable(5000);
  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_TRUE(Hint().IsShown()) << "a fresh player's first deal";
  const auto& banner = *next.resultBanner;
  // Checks or calls through the streets, never folding or peeking, until the banner has a line.
  // The banner is looked at before any press, and a wait that times out ends the test, so the loop
  // cannot run on forever.
  for (;;) {
    ASSERT_TRUE(RunUntil([&] { return IsEnabled(next.foldButton) || !banner.ShownLines().empty(); }));
    if (!banner.ShownLines().empty()) break;
    Press(IsEnabled(next.checkButton) ? next.checkButton : next.callButton);
  }
  EXPECT_FALSE(Hint().IsShown()) << "a pot's result";
}

TEST_F(PeekHintTest, AHumanSittingOutIsNotShownTheHint) {
  OpenTable(0);
  // With an empty wallet the human gets no turn to wait for, so the finished deal marks the moment
  // when the hint would otherwise be up.
  ASSERT_TRUE(RunUntil([&] { return Dealer().Street() == TableStreet::PreFlop && Dealer().HandIsDealt(); }));
  EXPECT_FALSE(Hint().IsShown());
  EXPECT_FALSE(Settings().IsPeekHintShown()) << "kept for a hand the human plays";
}

}  // namespace
}  // namespace Brimvale::Testing
