#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "hand/HandScript.h"
#include "hand/HoldemHand.h"

namespace Brimvale::Testing {
namespace {

using Kind = HandEvent::Kind;

// Seats 0, 1 and 2 play, 3 and 4 are empty; the button moves to seat 2, so seat 1 posts the half
// blind, seat 0 the blind, seat 2 acts first and the cards go to 1, 0, 2, 1, 0, 2, then the board.
constexpr int BUTTON_BEFORE = 3;
constexpr long long HALF_BLIND = 50;

std::vector<Kind> KindsOf(const std::vector<HandEvent>& events) {
  std::vector<Kind> kinds;
  for (const HandEvent& event : events) kinds.push_back(event.kind);
  return kinds;
}

TEST(HoldemHandTest, OpensWithTheButtonTheBlindsTheHoleCardsInTurnOrderAndTheHiddenBoard) {
  HoldemHand hand(StartOf({1000, 1000, 1000, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  while (hand.NextStep() != HoldemHand::Step::Decide) hand.Advance();
  const std::vector<HandEvent> events = hand.TakeEvents();

  std::vector<Kind> expected = {Kind::ButtonMoved, Kind::BlindPosted, Kind::BlindPosted};
  expected.insert(expected.end(), 6, Kind::HoleCardDealt);
  expected.insert(expected.end(), {Kind::BoardDrawn, Kind::TurnStarted});
  EXPECT_EQ(KindsOf(events), expected);
  EXPECT_EQ(events[0].seat, 2);
  EXPECT_EQ(events[1].seat, 1);
  EXPECT_EQ(events[1].amount, Engine::Money(50));
  EXPECT_EQ(events[2].seat, 0);
  EXPECT_EQ(events[2].amount, Engine::Money(100));
  std::vector<int> dealtTo;
  for (int i = 3; i < 9; ++i) dealtTo.push_back(events[static_cast<std::size_t>(i)].seat);
  EXPECT_EQ(dealtTo, (std::vector<int>{1, 0, 2, 1, 0, 2}));
  EXPECT_EQ(hand.SeatToAct(), 2);
  EXPECT_EQ(hand.BoardCard(0), 6);  // the board follows the hole cards in the deck
  EXPECT_FALSE(hand.BoardCardShown(0));
}

TEST(HoldemHandTest, AShortBlindGoesAllInIsNeverAskedAndTheOthersStillCallTheWholeBlind) {
  HoldemHand hand(StartOf({60, 1000, 1000, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  const std::vector<int> asked = Play(hand, {Call(), Call()});

  EXPECT_EQ(hand.Seat(0).bet, Engine::Money(60));
  EXPECT_EQ(hand.Seat(0).lastAction, PlayAction::AllIn);
  EXPECT_EQ(hand.CurrentAskingBet(), Engine::Money(100));
  EXPECT_EQ(hand.Seat(1).bet, Engine::Money(100));
  EXPECT_EQ(asked, (std::vector<int>{2, 1}));
  EXPECT_EQ(hand.NextStep(), HoldemHand::Step::CollectBets);  // the short blind closes nothing
}

TEST(HoldemHandTest, ACallOrRaiseThatEmptiesTheWalletIsAnAllIn) {
  const struct {
    PlayAction action;
    long long wallet;
  } cases[] = {{PlayAction::Call, 100}, {PlayAction::Raise, 1000}};
  for (const auto& move : cases) {
    HoldemHand hand(StartOf({1000, 1000, move.wallet, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
    Play(hand, {});
    hand.TakeEvents();
    hand.Act({move.action, move.wallet});

    EXPECT_EQ(hand.Seat(2).lastAction, PlayAction::AllIn) << ToString(move.action);
    EXPECT_EQ(hand.Actions().back().action, PlayAction::AllIn);
    EXPECT_EQ(hand.TakeEvents().front().action, PlayAction::AllIn);
    EXPECT_EQ(hand.CurrentAskingBet(), Engine::Money(move.wallet));  // a raise to the whole wallet raised the bet
  }
}

// An all in still counts among the seats that can act until its round's bets are taken.
TEST(HoldemHandTest, AnAllInLeavesTheSeatsThatCanActOnlyOnceItsRoundIsCollected) {
  HoldemHand hand(StartOf({1000, 1000, 100, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  Play(hand, {AllIn(), Call(), Check()});
  ASSERT_EQ(hand.NextStep(), HoldemHand::Step::CollectBets);
  EXPECT_EQ(hand.RemainingPlayers(), 3);
  hand.Advance();
  EXPECT_EQ(hand.RemainingPlayers(), 2);
  EXPECT_EQ(hand.PlayersInTheHand(), 3);
}

// The player pays to see a card during the hand: the hand's wallet pays with it, so a call
// afterwards is all in when what is left cannot cover it.
TEST(HoldemHandTest, ChipsPaidOutsideTheBettingLeaveTheWalletAndTheNextCallCountsWhatIsLeft) {
  HoldemHand hand(StartOf({1000, 1000, 1000, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  Play(hand, {});
  const Engine::Money chips = hand.Chips();
  hand.TakeFromWallet(2, 950);
  EXPECT_EQ(hand.Seat(2).wallet, Engine::Money(50));
  EXPECT_EQ(hand.Chips(), chips - Engine::Money(950));
  EXPECT_EQ(hand.CallDecision().action, PlayAction::AllIn);
  EXPECT_EQ(hand.CallDecision().bet, Engine::Money(50));
  EXPECT_FALSE(hand.CanAct({PlayAction::Call, 100}));

  EXPECT_THROW(hand.TakeFromWallet(2, 51), std::invalid_argument);
  EXPECT_THROW(hand.TakeFromWallet(2, -1), std::invalid_argument);
  EXPECT_THROW(hand.TakeFromWallet(3, 0), std::invalid_argument) << "an empty seat pays nothing";
  EXPECT_EQ(hand.Seat(2).wallet, Engine::Money(50));
}

// Seat 1 holds aces, seat 2 kings, seat 0 nothing: seat 1 is all in for less than seat 2.
constexpr const char* ACES_KINGS_NOTHING = "As 7c Ks Ad 2d Kd 3h 8h 9c Jd 4s";

TEST(HoldemHandTest, AllInsForDifferentAmountsOpenSidePotsEachPaidToItsBestHand) {
  HoldemHand hand(StartOf({10000, 300, 1000, 0, 0}, BUTTON_BEFORE, HALF_BLIND, ACES_KINGS_NOTHING));
  Play(hand, {AllIn(), Call(), Call()});
  Finish(hand);

  ASSERT_TRUE(hand.IsOver());
  const auto& pots = hand.Pots().Pots();
  ASSERT_GE(pots.size(), 2u);
  ASSERT_EQ(pots[0].winners.size(), 1u);
  EXPECT_EQ(pots[0].winners[0].seat, 1);
  EXPECT_EQ(pots[0].winners[0].amount, Engine::Money(900));
  ASSERT_EQ(pots[1].winners.size(), 1u);
  EXPECT_EQ(pots[1].winners[0].seat, 2);
  EXPECT_EQ(pots[1].winners[0].amount, Engine::Money(1400));
  EXPECT_EQ(hand.Seat(0).wallet, Engine::Money(9000));
  EXPECT_EQ(hand.Seat(1).wallet, Engine::Money(900));
  EXPECT_EQ(hand.Seat(2).wallet, Engine::Money(1400));
  // Nobody could act on the flop: the turn and river were run out for the showdown.
  EXPECT_TRUE(hand.BoardCardShown(3));
  EXPECT_TRUE(hand.BoardCardShown(4));
}

TEST(HoldemHandTest, AFoldedBetIsCutIntoLevelsSoTheShortAllInWinsOnlyWhatItMatched) {
  // Seat 0 re-raises and folds to a re-raise: 400 of its 2000 lie in the level seat 1 is all in for.
  HoldemHand hand(StartOf({10000, 400, 10000, 0, 0}, BUTTON_BEFORE, HALF_BLIND, ACES_KINGS_NOTHING));
  Play(hand, {RaiseBy(900), AllIn(), RaiseBy(1000), RaiseBy(2000), Fold()});
  Finish(hand);

  ASSERT_TRUE(hand.IsOver());
  EXPECT_EQ(hand.Seat(1).wallet, Engine::Money(1200));  // three times its 400
  EXPECT_EQ(hand.Seat(0).wallet, Engine::Money(8000));
  EXPECT_EQ(hand.Seat(2).wallet, Engine::Money(10000 - 4000 + 5200));
}

TEST(HoldemHandTest, TheLastFoldPaysThePotsAtOnceBeforeTheHandEnds) {
  HoldemHand hand(StartOf({1000, 1000, 1000, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  Play(hand, {RaiseBy(200), Fold()});
  hand.TakeEvents();
  hand.Act({PlayAction::Fold, 0});

  const std::vector<HandEvent> events = hand.TakeEvents();
  EXPECT_EQ(KindsOf(events), (std::vector<Kind>{Kind::Acted, Kind::UncontestedWin}));
  EXPECT_EQ(events[1].seat, 2);
  EXPECT_EQ(events[1].amount, Engine::Money(300 + 50 + 100));
  EXPECT_EQ(hand.Seat(2).wallet, Engine::Money(1000 + 150));
  EXPECT_EQ(hand.Pots().TotalAmount(), Engine::Money(0));
  EXPECT_EQ(hand.NextStep(), HoldemHand::Step::Win);
  EXPECT_EQ(hand.Chips(), Engine::Money(3000));
}

TEST(HoldemHandTest, AfterTheFlopTheSeatAfterTheButtonActsFirstAndTheButtonCloses) {
  HoldemHand hand(StartOf({1000, 1000, 1000, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  Play(hand, {Call(), Call(), Check()});
  ASSERT_EQ(hand.NextStep(), HoldemHand::Step::CollectBets);
  const std::vector<int> asked = Play(hand, {Check(), Check(), Check()});

  EXPECT_EQ(asked, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(hand.Round(), BettingRound::PreTurn);
  EXPECT_EQ(hand.Pots().TotalAmount(), Engine::Money(300));
  EXPECT_TRUE(hand.BoardCardShown(2));
  EXPECT_FALSE(hand.BoardCardShown(3));
}

TEST(HoldemHandTest, OnlyAMoveTheSeatMayMakeNowIsTaken) {
  // Seat 2 faces the blind of 100 with 1000 in its wallet.
  HoldemHand hand(StartOf({1000, 1000, 1000, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  Play(hand, {});
  const struct {
    HoldemHand::Decision decision;
    bool allowed;
  } cases[] = {
      {{PlayAction::Fold, 0}, true},     {{PlayAction::Fold, 50}, false},   {{PlayAction::Check, 0}, false},
      {{PlayAction::Call, 100}, true},   {{PlayAction::Call, 99}, false},   {{PlayAction::Call, 0}, false},
      {{PlayAction::Raise, 101}, true},  {{PlayAction::Raise, 100}, false}, {{PlayAction::Raise, 1001}, false},
      {{PlayAction::AllIn, 1000}, true}, {{PlayAction::AllIn, 999}, false}, {{PlayAction::Call, -100}, false},
  };
  for (const auto& move : cases)
    EXPECT_EQ(hand.CanAct(move.decision), move.allowed)
        << ToString(move.decision.action) << " " << move.decision.bet.ToString();
  EXPECT_THROW(hand.Act({PlayAction::Check, 0}), std::invalid_argument);
  EXPECT_EQ(hand.SeatToAct(), 2);  // a refused move changes nothing

  Play(hand, {Call(), Call()});
  EXPECT_TRUE(hand.CanAct({PlayAction::Check, 0}));  // the blind has its option
}

TEST(HoldemHandTest, RefusesStepsOutOfTurnAndHandsItCannotDeal) {
  HoldemHand hand(StartOf({1000, 1000, 0, 0, 0}, BUTTON_BEFORE, HALF_BLIND));
  EXPECT_THROW(hand.Act({PlayAction::Check, 0}), std::logic_error);
  Play(hand, {});
  EXPECT_THROW(hand.Advance(), std::logic_error);
  EXPECT_THROW(hand.Act({PlayAction::None, 0}), std::invalid_argument);
  EXPECT_THROW(HoldemHand(StartOf({1000, 0, 0, 0, 0}, BUTTON_BEFORE, HALF_BLIND)), std::invalid_argument);
}

}  // namespace
}  // namespace Brimvale::Testing
