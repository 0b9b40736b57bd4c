// The hand history: what the model keeps of each hand, and the sheet that shows it
// on the table while the hands go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/money/CurrencyFormat.h"
#include "support/TableFixture.h"
#include "table/HandHistory.h"
#include "table/HandHistoryPanel.h"
#include "table/HandHistoryText.h"
#include "table/ResultBanner.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;

// The loop goes one hand past the limit: after hands 1 to 51 the oldest kept is number 2, so 51 -
// 2 + 1 = 50 remain. Hand 1 is dropped from the front and the newest is at the back, the order the
// other tests rely on when they read Hands().back().
TEST(HandHistoryModelTest, KeepsTheNewestFiftyHands) {
  HandHistory history;
  for (int number = 1; number <= 51; ++number) {
    history.BeginHand(number, 1000);
    history.EndHand(1000);
  }
  ASSERT_EQ(history.Hands().size(), HandHistory::HANDS_KEPT);
  EXPECT_EQ(history.Hands().front().number, 2);
  EXPECT_EQ(history.Hands().back().number, 51);
}

// The calls come in the order a table would make them, with one stray action before BeginHand and
// one after EndHand. Neither may leave a trace, so the exact action counts below matter as much as
// the moves.
TEST(HandHistoryModelTest, FilesEachBetUnderTheStreetItWasMadeOnAndNothingOutsideAHand) {
  HandHistory history;
  history.RecordAction(0, PlayAction::Call, 40);  // no hand yet: nowhere to go
  history.BeginHand(1, 1000);
  history.RecordBlind(1, HandHistory::Move::SmallBlind, 20);
  // Waiting is a state of the turn and not a move: were it filed, the pre-flop street would hold
  // three actions instead of the blind and the raise.
  history.RecordAction(2, PlayAction::WaitForHumanResponse, 0);  // no answer yet
  history.RecordAction(2, PlayAction::Raise, 120);
  // Recording the board opens a new street, so the fold that follows lands under the flop and not
  // beside the raise.
  history.RecordBoard(TableStreet::Flop, {"2\u2660", "7\u2665", "K\u2663"});
  history.RecordAction(1, PlayAction::Fold, 0);
  history.RecordResult({"Main pot $160", "You win $160 with King high"});
  history.EndHand(1040);
  history.RecordAction(0, PlayAction::Check, 0);  // the hand is over: kept as it ended

  const HandHistory::Hand& hand = history.Hands().back();
  // The sizes are asserted before the indexing, so a missing street or action stops the test
  // instead of reading past the end.
  ASSERT_EQ(hand.streets.size(), 2u);
  EXPECT_EQ(hand.streets[0].street, TableStreet::PreFlop);
  ASSERT_EQ(hand.streets[0].actions.size(), 2u);
  EXPECT_EQ(hand.streets[0].actions[0].move, HandHistory::Move::SmallBlind);
  EXPECT_EQ(hand.streets[0].actions[1].move, HandHistory::Move::Raise);
  EXPECT_EQ(hand.streets[0].actions[1].amount, Money(120));
  EXPECT_EQ(hand.streets[1].cards.size(), 3u);
  ASSERT_EQ(hand.streets[1].actions.size(), 1u);
  EXPECT_EQ(hand.streets[1].actions[0].move, HandHistory::Move::Fold);
  EXPECT_EQ(hand.results.size(), 2u);
  // The result is the closing wallet less the opening one: 1040 - 1000 = 40. It does not come from
  // the recorded bets or the result lines, which speak of 160.
  EXPECT_EQ(hand.humanResult, Money(40));
}

class HandHistoryTest : public TableFixture {
 protected:
  // The panel is looked up in the current scene on each call and dereferenced unchecked, so a
  // table must have been opened first.
  HandHistoryPanel& Panel() const { return *_app.app.CurrentScene()->FindObjectOfType<HandHistoryPanel>(); }
  Engine::UIButton* HistoryButton() const { return ButtonOf(Panel().historyButtonText); }
  std::vector<std::string> Banner() const {
    return _app.app.CurrentScene()->FindObjectOfType<ResultBanner>()->ShownLines();
  }
  // Every line of the newest kept hand, as the sheet tells it.
  std::vector<std::string> NewestHandLines() const {
    std::vector<std::string> texts;
    // Takes the last hand kept, whether finished or still in play, so at least one hand must have
    // begun.
    for (const auto& line : HandHistoryText::Lines(Dealer().handHistory.Hands().back())) texts.push_back(line.text);
    return texts;
  }
  static bool Holds(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  // Checks or calls at every turn of the human until the hand ends.
  bool PlayHandCheckingOrCalling() {
    // Fold is the sign of the human's turn because it is offered whether the bet can be checked or
    // must be called. The result is false if neither a turn nor the hand's end comes in time. On
    // true the next-round button is still unpressed: the caller decides whether another hand
    // starts.
    for (;;) {
      if (!RunUntil([&] { return IsEnabled(Dealer().foldButton) || IsEnabled(Dealer().nextRoundButton); }))
        return false;
      if (IsEnabled(Dealer().nextRoundButton)) return true;
      Press(IsEnabled(Dealer().checkButton) ? Dealer().checkButton : Dealer().callButton);
    }
  }
};

TEST_F(HandHistoryTest, TheSheetTellsTheHandInPlayWithoutHoldingItUp) {
  HoldemPokerDealer& dealer = OpenTable(10000);
  Script(1, {ScriptedStrategy::Raise(100)});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(HistoryButton());
  Run(0.5);
  ASSERT_TRUE(Panel().IsOpen());
  // Kept as a copy, to compare with what the open sheet shows once the hand has been played on.
  const auto shown = Panel().ShownLines();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "Hand 1 — in play");
  EXPECT_TRUE(Holds(shown, "Pre-flop"));
  EXPECT_TRUE(IsEnabled(dealer.foldButton)) << "the human's turn waits under the sheet";

  ASSERT_TRUE(PlayHandCheckingOrCalling()) << "the hand plays on with the sheet open";
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_NE(Panel().ShownLines(), shown) << "the open sheet follows the hand";
}

TEST_F(HandHistoryTest, AShowdownHandKeepsItsBetsBoardShownHandsAndTheBannersResult) {
  HoldemPokerDealer& dealer = OpenTable(10000);
  Script(1, {ScriptedStrategy::Raise(100)});
  std::vector<std::string> banner;
  // The condition also plays the human's part, checking when that is free and calling otherwise,
  // so one run goes through to the hand's end. The last non-empty banner is saved on the way, and
  // the comparison below does not need it to be still on show.
  ASSERT_TRUE(RunUntil([&] {
    if (IsEnabled(dealer.checkButton))
      Press(dealer.checkButton);
    else if (IsEnabled(dealer.callButton))
      Press(dealer.callButton);
    if (!Banner().empty()) banner = Banner();
    return IsEnabled(dealer.nextRoundButton);
  }));
  const auto lines = NewestHandLines();
  const CommunityCards& board = *dealer.communityCards;
  const auto name = [](const ICard* card) { return HandHistoryText::ShortName(*card); };

  EXPECT_TRUE(Holds(lines, "Left player: Raise " + Engine::CurrencyFormat::Format(Money(140))))
      << "the left player raised 100 over the blind of 40";
  EXPECT_TRUE(Holds(lines, "You: Call " + Engine::CurrencyFormat::Format(Money(140))));
  EXPECT_TRUE(Holds(
      lines, "Flop: " + name(board.FirstFlop()) + " " + name(board.SecondFlop()) + " " + name(board.ThirdFlop())));
  EXPECT_TRUE(Holds(lines, "Turn: " + name(board.Turn())));
  EXPECT_TRUE(Holds(lines, "River: " + name(board.River())));
  const Seat& human = dealer.GetSeat(HUMAN_SEAT);
  // Only the start of the line is matched, up to the dash: rfind with position 0 can find the text
  // nowhere else. What follows the dash is left open.
  const auto showsHuman = [&](const std::string& line) {
    return line.rfind("You: " + name(human.FirstCard()) + " " + name(human.SecondCard()) + " — ", 0) == 0;
  };
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), showsHuman)) << "the human's hand is shown";
  // An empty banner would let the loop below pass without comparing anything.
  ASSERT_FALSE(banner.empty());
  for (const std::string& line : banner) EXPECT_TRUE(Holds(lines, line)) << line;
}

TEST_F(HandHistoryTest, AHandWonUncontestedTellsTheWinAndWhatTheHumanGained) {
  HoldemPokerDealer& dealer = OpenTable(10000);
  for (int seat : BOT_SEATS) Script(seat, {ScriptedStrategy::Fold()});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(dealer.callButton);
  ASSERT_TRUE(RunUntilHandEnds());
  const auto lines = NewestHandLines();
  // The small blind of 20, the big blind of 40 and the human's call of 40.
  // The pot is what the human takes; the title is the hand's net, signed, so the two never read alike.
  EXPECT_TRUE(Holds(lines, "You take " + Engine::CurrencyFormat::Format(Money(100))));
  // The human put 40 into the pot of 100, so the net is 100 - 40 = 60.
  EXPECT_EQ(lines[0], "Hand 1 — +" + Engine::CurrencyFormat::Format(Money(60)));
  EXPECT_TRUE(Holds(lines, "Top-left player: Fold"));
}

TEST_F(HandHistoryTest, FiftyOneHandsKeepTheNewestFiftyEachWithTheHumansResult) {
  Settings().SetCurrentGameSpeed(Quellory::Configuration::GameSpeed::Fastest);
  HoldemPokerDealer& dealer = OpenTable(10000);
  bool won = false, lost = false;
  for (int number = 1; number <= 51; ++number) {
    // Read before the hand is played on, so that blinds, calls and winnings all count in the
    // change compared with the history's own result.
    const Money before = Human().Wallet();
    ASSERT_TRUE(PlayHandCheckingOrCalling()) << "hand " << number;
    const Money change = Human().Wallet() - before;
    const HandHistory::Hand& hand = dealer.handHistory.Hands().back();
    ASSERT_EQ(hand.number, number);
    ASSERT_EQ(hand.humanResult, change) << "hand " << number;
    // A change of zero sets neither flag, since a hand may also leave the wallet as it was.
    won = won || change > Money(0);
    lost = lost || change < Money(0);
    if (change < Money(0)) {
      // The title carries the minus sign U+2212, not a hyphen, and the amount is negated before
      // formatting so that the sign appears once: a change of -40 reads as that sign followed by
      // the format of 40.
      EXPECT_EQ(NewestHandLines()[0],
                "Hand " + std::to_string(number) + " — \u2212" + Engine::CurrencyFormat::Format(-change));
    }
    // The table is left at the end of hand 51. Beginning a 52nd would push out hand 2, and the
    // front would be number 3.
    if (number < 51) Press(dealer.nextRoundButton);
  }
  // Without a losing hand the check of the title's minus sign would never have run.
  EXPECT_TRUE(won && lost) << "the hands should both win and lose for the human";
  ASSERT_EQ(dealer.handHistory.Hands().size(), HandHistory::HANDS_KEPT);
  EXPECT_EQ(dealer.handHistory.Hands().front().number, 2) << "the first hand made way for the 51st";
}

TEST_F(HandHistoryTest, PagesGoFromTheNewestHandBackAndTheSheetSlidesAway) {
  HoldemPokerDealer& dealer = OpenTable(10000);
  for (int hand = 0; hand < 3; ++hand) {
    ASSERT_TRUE(PlayHandCheckingOrCalling());
    Press(dealer.nextRoundButton);
  }
  // The fourth hand is finished but not followed by another, so the newest page stays the same
  // while the pages are turned.
  ASSERT_TRUE(PlayHandCheckingOrCalling());
  Press(HistoryButton());
  Run(0.5);
  // The page turning below needs a second page. Pages count from 0, the newest, so the next-page
  // button leads to older hands.
  ASSERT_GT(Panel().PageCount(), 1);
  EXPECT_EQ(Panel().ShownLines()[0].rfind("Hand 4 — ", 0), 0u) << "the newest hand comes first";
  EXPECT_FALSE(Panel().previousPageButton->interactable);

  const auto first = Panel().ShownLines();
  Press(Panel().nextPageButton);
  EXPECT_EQ(Panel().Page(), 1);
  EXPECT_NE(Panel().ShownLines(), first);
  Press(Panel().previousPageButton);
  EXPECT_EQ(Panel().ShownLines(), first);

  // The same button that opened the sheet closes it. The half second that follows gives the slide
  // time to end, after which the sheet object must be inactive.
  Press(HistoryButton());
  Run(0.5);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_FALSE(Panel().sheet->ActiveSelf()) << "the sheet leaves the table once it has slid away";
}

}  // namespace
}  // namespace Brimvale::Testing
