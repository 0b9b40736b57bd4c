// Whole hands at the real table: what the seats, the cards, the pot and the
// wallets show from the blinds to the payout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/PokerDeck.h"
#include "pots/ILosser.h"
#include "pots/IPot.h"
#include "pots/IWinner.h"
#include "ranking/PokerHandRanker.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;
using Move = ScriptedStrategy;

std::string Chips(const Money& amount) { return Engine::CurrencyFormat::Format(amount); }

class HandTest : public TableFixture {
 protected:
  Engine::Vector3 TokenPosition() const { return Dealer().dealButton->transform().Position(); }
  Engine::Vector3 ButtonPlaceOf(int seat) const {
    return Dealer().GetSeat(seat).gameObject().FindChild(Seat::DEAL_BUTTON_LOCATION)->transform().Position();
  }
  int SeatOf(const IPlayer& player) const {
    for (int seat = 0; seat < HoldemPokerDealer::SEAT_COUNT; ++seat)
      if (Dealer().GetPlayer(seat) == &player) return seat;
    return -1;
  }
};

// Token on seat 4: the small blind is seat 3, the human in seat 2 is the big
// blind, and the four bots fold one after another without asking the human.
TEST_F(HandTest, EveryoneFoldsToTheHumanInTheBigBlind) {
  HoldemPokerDealer& dealer = OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  const Money chips = ChipsOnTable();
  IPlayer* bots[] = {&PlayerAt(0), &PlayerAt(1), &PlayerAt(3), &PlayerAt(4)};

  ASSERT_TRUE(RunUntil([&] { return dealer.Street() == TableStreet::PreFlop && dealer.HandIsDealt(); }));
  EXPECT_EQ(TokenPosition(), ButtonPlaceOf(4));
  EXPECT_EQ(ActionLabel(3), "Small Blind " + Chips(20));
  EXPECT_EQ(ActionLabel(2), "Blind " + Chips(40));
  EXPECT_EQ(WalletLabel(2), Chips(4960));
  Seat& humanSeat = dealer.GetSeat(HUMAN_SEAT);
  EXPECT_TRUE(FaceUp(humanSeat.FirstCard()) && FaceUp(humanSeat.SecondCard()));
  EXPECT_TRUE(ShowsFace(humanSeat.FirstCard()) && ShowsFace(humanSeat.SecondCard()));
  for (int seat : BOT_SEATS) {
    for (ICard* card : {dealer.GetSeat(seat).FirstCard(), dealer.GetSeat(seat).SecondCard()}) {
      EXPECT_FALSE(FaceUp(card)) << seat;
      EXPECT_FALSE(ShowsFace(card)) << seat;
    }
  }

  ASSERT_TRUE(RunUntil([&] { return ActionLabel(HUMAN_SEAT) == "Winner"; }));
  EXPECT_FALSE(IsEnabled(dealer.foldButton)) << "the human was never asked";
  EXPECT_EQ(PotLabel(), Chips(0));
  EXPECT_EQ(FlyingAmounts(), std::vector<std::string>{Chips(60)});
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(4960)) << "the label waits for the flying amount";
  EXPECT_EQ(Settings().CurrentWallet(), Money(5020));
  for (int seat : BOT_SEATS) {
    EXPECT_EQ(ActionLabel(seat), "Fold") << seat;
    EXPECT_FALSE(FaceUp(dealer.GetSeat(seat).FirstCard())) << seat;
    EXPECT_TRUE(LooksDimmed(dealer.GetSeat(seat).FirstCard())) << seat;
  }
  EXPECT_EQ(ChipsOnTable(), chips);

  Run(0.45);
  EXPECT_FALSE(IsEnabled(dealer.nextRoundButton));
  Run(0.1);
  EXPECT_TRUE(IsEnabled(dealer.nextRoundButton));
  ASSERT_TRUE(RunUntil([&] { return FlyingAmounts().empty(); }, 5));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(5020));
  EXPECT_EQ(Count("TakeBets"), 1);
  EXPECT_EQ(Count("PayWinner"), 0);

  // Play again: the same bots, and the token moves on to seat 3.
  Press(dealer.nextRoundButton);
  EXPECT_FALSE(IsEnabled(dealer.nextRoundButton));
  ASSERT_TRUE(RunUntil([&] { return ActionLabel(1) == "Blind " + Chips(40); }));
  EXPECT_EQ(dealer.CurrentSeatForDealButton(), 3);
  EXPECT_EQ(TokenPosition(), ButtonPlaceOf(3));
  EXPECT_EQ(ActionLabel(2), "Small Blind " + Chips(20));
  EXPECT_EQ((std::vector<IPlayer*>{&PlayerAt(0), &PlayerAt(1), &PlayerAt(3), &PlayerAt(4)}),
            (std::vector<IPlayer*>(std::begin(bots), std::end(bots))));
  EXPECT_EQ(PotLabel(), Chips(0)) << "a new hand starts with empty pots";
}

// The pot is won the moment the last bot folds: leaving before the table has
// shown it keeps it. The bets' way to the pot and the turn's end take 0.4 s or more.
TEST_F(HandTest, LeavingRightAfterTheLastFoldKeepsThePot) {
  OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  ASSERT_TRUE(RunUntil([&] { return ActionLabel(3) == "Fold"; })) << "the small blind folds last";
  Run(0.3);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Blind " + Chips(40)) << "nothing shows the win yet";
  Press(ButtonOf(Dealer().backButtonText));
  Press(ButtonOf(Dealer().leaveButtonText));
  ASSERT_EQ(SceneName(), "Lobby");
  EXPECT_EQ(Settings().CurrentWallet(), Money(5020));
}

// Token on the human: seats 4, 3 and the big blind fold, the small blind calls and
// checks down with the human, whose check on the river closes the betting. The pot
// is paid as the showdown begins, before its clean-up and the hands are shown.
TEST_F(HandTest, LeavingAsTheShowdownBeginsKeepsWhatTheHumanWon) {
  HoldemPokerDealer& dealer = OpenTable(5000, HUMAN_SEAT);
  Script(4, {Move::Fold()});
  Script(3, {Move::Fold()});
  Script(0, {Move::Fold()});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(dealer.callButton);
  while (true) {
    ASSERT_TRUE(RunUntilHumansTurn());
    Press(dealer.checkButton);
    if (dealer.Street() == TableStreet::River) break;
  }
  Run(0.4 + 0.3);
  EXPECT_EQ(Count("PayWinner"), 0) << "no hand is shown yet";
  Money won = 0;
  for (const auto& pot : dealer.potManager.Pots())
    for (const auto& winner : pot->Winners())
      if (winner->Player() == &Human()) won += winner->Amount();
  ASSERT_GT(won, Money(0)) << "the pot is paid";
  EXPECT_EQ(won, Money(3 * 40 / 2)) << "this fixture's deal splits the three big blinds with seat 1";
  Press(ButtonOf(dealer.backButtonText));
  Press(ButtonOf(dealer.leaveButtonText));
  ASSERT_EQ(SceneName(), "Lobby");
  EXPECT_EQ(Settings().CurrentWallet(), Money(5000 - 40) + won);
}

// Token on seat 0: the human goes all in first, seat 1 calls and the others fold,
// blinds included. Once the flop is out nobody can bet: the pots are paid before
// the turn and the river are run out, so leaving as the turn appears keeps them.
TEST_F(HandTest, LeavingWhileTheBoardIsRunOutKeepsWhatTheHumanWon) {
  HoldemPokerDealer& dealer = OpenTable(1000, 0);
  Script(3, {Move::Fold()});
  Script(0, {Move::Fold()});
  Script(4, {Move::Fold()});
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(dealer.raiseButton);
  Press(dealer.allInButton);
  Press(dealer.okButton);
  ASSERT_TRUE(RunUntil([&] { return dealer.communityCards->Turn() != nullptr; }));
  EXPECT_EQ(dealer.communityCards->River(), nullptr);
  Money won = 0;
  for (const auto& pot : dealer.potManager.Pots())
    for (const auto& winner : pot->Winners())
      if (winner->Player() == &Human()) won += winner->Amount();
  EXPECT_EQ(won, Money(1000 + 1000 + 20 + 40)) << "this fixture's deal gives the human both stacks and the blinds";
  Press(ButtonOf(dealer.backButtonText));
  Press(ButtonOf(dealer.leaveButtonText));
  ASSERT_EQ(SceneName(), "Lobby");
  EXPECT_EQ(Settings().CurrentWallet(), won);
}

// In a euro locale the emptied pot reads like every other amount.
TEST_F(HandTest, ThePotWonWithoutAShowdownEmptiesToTheLocalesZero) {
  _services.UseCurrencyLocale("es_ES.UTF-8");
  OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  ASSERT_TRUE(RunUntil([&] { return ActionLabel(HUMAN_SEAT) == "Winner"; }));
  EXPECT_EQ(PotLabel(), "0\u00a0€");
}

// Token on the human: the passes start at seat 1 and go 1, 0, 4, 3, 2; the
// next five cards of the pile are the board, whichever place is peeked.
TEST_F(HandTest, EachPassGivesOneCardFromTheSeatAfterTheTokenAndTheNextFiveCardsAreTheBoard) {
  HoldemPokerDealer& dealer = OpenTable(5000, HUMAN_SEAT);
  ASSERT_TRUE(RunUntilHumansTurn());
  PokerDeck& deck = *dealer.pokerDeck;
  EXPECT_EQ(deck.topDeckPosition, PokerDeck::POKER_DECK_SIZE - 1 - 10 - 5);
  const int order[] = {1, 0, 4, 3, 2};
  int top = PokerDeck::POKER_DECK_SIZE - 1;
  for (int seat : order) EXPECT_EQ(dealer.GetSeat(seat).FirstCard(), &deck.CardAt(top--)) << seat;
  for (int seat : order) EXPECT_EQ(dealer.GetSeat(seat).SecondCard(), &deck.CardAt(top--)) << seat;
  for (int place = HoldemPokerDealer::RIVER_CARD; place >= 0; --place) {
    Tap(BoardPlace(place).transform().Position());
    Run(0.1);
  }
  CommunityCards& board = *dealer.communityCards;
  const ICard* dealt[] = {board.FirstFlop(), board.SecondFlop(), board.ThirdFlop(), board.Turn(), board.River()};
  for (const ICard* card : dealt) EXPECT_EQ(card, &deck.CardAt(top--));
  EXPECT_EQ(Settings().CurrentWallet(), Money(5000 - 5 * 40));
}

// Token on the human: seats 4 and 3 go all in for 300 and 700, the human and
// seat 0 call, seat 1 folds its small blind. Three pots: 1220 for four players,
// 1200 for three, and what seat 0 and the human bet later for two.
TEST_F(HandTest, AShowdownWithSidePotsShowsEachPotFromTheNewest) {
  HoldemPokerDealer& dealer = OpenTable(5000, HUMAN_SEAT);
  PlayerAt(4).SetWallet(300);
  PlayerAt(3).SetWallet(700);
  Script(4, {Move::AllIn()});
  Script(3, {Move::AllIn()});
  Script(1, {Move::Fold()});
  Script(0, {Move::Call(), Move::Raise(100)});
  const Money chips = ChipsOnTable();
  ASSERT_EQ(chips, Money(5000 + 8000 + 8000 + 300 + 700));

  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(ActionLabel(4), "All In " + Chips(300));
  EXPECT_EQ(ActionLabel(3), "All In " + Chips(700));
  EXPECT_TRUE(IsEnabled(dealer.callButton));
  Press(dealer.callButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Call " + Chips(700));

  // The flop: seat 0 bets 100 and the human calls.
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(dealer.Street(), TableStreet::Flop);
  EXPECT_EQ(PotLabel(), Chips(2420));
  EXPECT_EQ(ActionLabel(4), "All In");
  EXPECT_EQ(ActionLabel(1), "Fold");
  Press(dealer.callButton);
  // Turn and river: checked through.
  for (TableStreet street : {TableStreet::Turn, TableStreet::River}) {
    ASSERT_TRUE(RunUntilHumansTurn());
    EXPECT_EQ(dealer.Street(), street);
    EXPECT_TRUE(IsEnabled(dealer.checkButton));
    Press(dealer.checkButton);
  }
  std::map<int, std::string> walletsBefore;
  for (int seat = 0; seat < 5; ++seat) walletsBefore[seat] = WalletLabel(seat);
  EXPECT_EQ(walletsBefore[HUMAN_SEAT], Chips(5000 - 800));

  // The first amounts to fly are the newest pot's; the wallet labels still show the old amounts.
  ASSERT_TRUE(RunUntil([&] { return !FlyingAmounts().empty(); }));
  const auto& pots = dealer.potManager.Pots();
  ASSERT_EQ(pots.size(), 3u);
  std::vector<std::string> newest;
  for (const auto& winner : pots[2]->Winners()) newest.push_back(winner->AmountText());
  EXPECT_EQ(FlyingAmounts(), newest);
  for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(WalletLabel(seat), walletsBefore[seat]) << seat;

  ASSERT_TRUE(RunUntilHandEnds());
  ASSERT_TRUE(RunUntil([&] { return FlyingAmounts().empty(); }, 5));
  EXPECT_EQ(PotLabel(), Chips(0));
  EXPECT_EQ(Count("PayWinner"), 3);

  // Every pot paid exactly what was bet into it, to the players entitled to it.
  const Money potSizes[] = {1220, 1200, 200};
  const std::vector<int> entitled[] = {{0, 2, 3, 4}, {0, 2, 3}, {0, 2}};
  for (std::size_t p = 0; p < 3; ++p) {
    Money paid = 0;
    std::vector<int> judged;
    for (const auto& winner : pots[p]->Winners()) {
      paid += winner->Amount();
      judged.push_back(SeatOf(*winner->Player()));
    }
    for (const auto& loser : pots[p]->Lossers()) judged.push_back(SeatOf(*loser->Player()));
    std::sort(judged.begin(), judged.end());
    EXPECT_EQ(paid, potSizes[p]) << "pot " << p;
    EXPECT_EQ(judged, entitled[p]) << "pot " << p;
  }

  // The main pot is shown last: its result is what the seats keep.
  for (const auto& winner : pots[0]->Winners()) {
    auto* seat = dynamic_cast<Seat*>(winner->Player()->Seat());
    EXPECT_EQ(seat->ActionLabel().text, "Winner " + dealer.GetLocalizedHandRank(winner->WinningHand().HandRank()));
  }
  for (const auto& loser : pots[0]->Lossers()) {
    auto* seat = dynamic_cast<Seat*>(loser->Player()->Seat());
    EXPECT_EQ(seat->ActionLabel().text, dealer.GetLocalizedHandRank(loser->WinningHand().HandRank()));
  }
  EXPECT_EQ(ActionLabel(1), "Fold");
  EXPECT_FALSE(FaceUp(dealer.GetSeat(1).FirstCard()) || FaceUp(dealer.GetSeat(1).SecondCard()));
  EXPECT_FALSE(ShowsFace(dealer.GetSeat(1).FirstCard()) || ShowsFace(dealer.GetSeat(1).SecondCard()));
  for (int seat : {0, 2, 3, 4}) {
    EXPECT_TRUE(FaceUp(dealer.GetSeat(seat).FirstCard()) && FaceUp(dealer.GetSeat(seat).SecondCard())) << seat;
    EXPECT_TRUE(ShowsFace(dealer.GetSeat(seat).FirstCard()) && ShowsFace(dealer.GetSeat(seat).SecondCard())) << seat;
    EXPECT_EQ(WalletLabel(seat), PlayerAt(seat).WalletText()) << seat;
  }
  CommunityCards& board = *dealer.communityCards;
  for (ICard* card : {board.FirstFlop(), board.SecondFlop(), board.ThirdFlop(), board.Turn(), board.River()}) {
    EXPECT_TRUE(FaceUp(card));
    EXPECT_FALSE(LooksDimmed(card));
  }

  EXPECT_EQ(ChipsOnTable(), chips);
  EXPECT_EQ(Settings().CurrentWallet(), Human().Wallet());
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(Settings().CurrentWallet()));
}

// The human goes all in before the flop and only the big blind calls: nobody
// can bet any more, so after the flop the turn and the river are put straight
// on their places, without a slide or a sound, and the hands are shown.
TEST_F(HandTest, AnAllInBeforeTheFlopAgainstOneCallerRunsTheBoardOut) {
  HoldemPokerDealer& dealer = OpenTable(1000, HUMAN_SEAT);
  Script(4, {Move::Fold()});
  Script(3, {Move::Fold()});
  Script(1, {Move::Fold()});
  const Money chips = ChipsOnTable();
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(dealer.raiseButton);
  Press(dealer.allInButton);
  Press(dealer.okButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "All In " + Chips(1000));

  CommunityCards& board = *dealer.communityCards;
  ASSERT_TRUE(RunUntil([&] { return board.Turn() != nullptr; }));
  const double turnAt = Engine::Time::Now();
  EXPECT_EQ(dealer.Hand()->Round(), BettingRound::PreTurn) << "the hand was decided after the flop";
  EXPECT_EQ(Count("DealCard"), 10 + 3) << "the flop slid in with its sounds";
  const Engine::Vector3 turn = dynamic_cast<Card&>(*board.Turn()).transform().Position();
  EXPECT_NEAR(turn.x, BoardPlace(HoldemPokerDealer::TURN_CARD).transform().Position().x, 1e-4f) << "no slide";
  EXPECT_TRUE(FaceUp(board.Turn()));
  ASSERT_TRUE(RunUntil([&] { return board.River() != nullptr; }));
  EXPECT_NEAR(Engine::Time::Now() - turnAt, 0.5, 1.5 * STEP);
  EXPECT_EQ(Count("DealCard"), 10 + 3);

  // Nothing was bet above the human's all in: that last pot is empty and shows nothing.
  std::set<std::string> flown;
  ASSERT_TRUE(RunUntil([&] {
    for (const std::string& amount : FlyingAmounts()) flown.insert(amount);
    return IsEnabled(dealer.nextRoundButton);
  }));
  const auto& pots = dealer.potManager.Pots();
  ASSERT_EQ(pots.size(), 2u);
  Money paid = 0;
  std::set<std::string> amounts;
  for (const auto& winner : pots[0]->Winners()) {
    paid += winner->Amount();
    amounts.insert(winner->AmountText());
  }
  EXPECT_EQ(paid, Money(1000 + 1000 + 20)) << "both stacks and the folded small blind";
  EXPECT_EQ(flown, amounts);
  EXPECT_EQ(Count("PayWinner"), 1);
  for (int seat : {0, HUMAN_SEAT})
    EXPECT_TRUE(FaceUp(dealer.GetSeat(seat).FirstCard()) && FaceUp(dealer.GetSeat(seat).SecondCard())) << seat;
  EXPECT_EQ(Count("DealCard"), 10 + 3);
  EXPECT_EQ(ChipsOnTable(), chips);
}

}  // namespace
}  // namespace Brimvale::Testing
