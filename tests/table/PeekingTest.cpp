// Paying to see hidden cards at the real table: a bot's hole card for the half
// blind, a community card before its street for the big blind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/PokerDeck.h"
#include "engine/money/CurrencyFormat.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;
using Move = ScriptedStrategy;

std::string Chips(const Money& amount) { return Engine::CurrencyFormat::Format(amount); }
const std::vector<std::string> NOT_ENOUGH{"Not enough chips!"};
constexpr int RIVER = HoldemPokerDealer::RIVER_CARD;

using PeekingTest = TableFixture;

// The token on seat 0 keeps the human out of the blinds: its wallet is exactly
// what the test sets. The half blind is 20.
TEST_F(PeekingTest, ABotsCardTurnsUpForTheHalfBlindWhenTheWalletExceedsIt) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  Seat& bot = d.GetSeat(4);

  Settings().SetCurrentWallet(20);
  TapCard(bot.FirstCard());
  EXPECT_EQ(FloatingMessages(), NOT_ENOUGH) << "a wallet equal to the price is not enough";
  EXPECT_FALSE(FaceUp(bot.FirstCard()));
  EXPECT_EQ(Settings().CurrentWallet(), Money(20));

  Run(2);
  Settings().SetCurrentWallet(21);
  TapCard(bot.FirstCard());
  EXPECT_TRUE(FaceUp(bot.FirstCard()));
  EXPECT_TRUE(ShowsFace(bot.FirstCard()));
  EXPECT_FALSE(FaceUp(bot.SecondCard()));
  EXPECT_FALSE(ShowsFace(bot.SecondCard()));
  EXPECT_EQ(Settings().CurrentWallet(), Money(1));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(1));
  EXPECT_EQ(FloatingMessages(), std::vector<std::string>{Chips(20)});
  EXPECT_EQ(d.Flows().paidForPeeks, Money(20));

  // Nothing else on the table sells anything: the card now face up, the human's own cards, the pile.
  Run(2);
  Settings().SetCurrentWallet(5000);
  Seat& human = d.GetSeat(HUMAN_SEAT);
  for (const ICard* card : {bot.FirstCard(), human.FirstCard(), human.SecondCard()}) TapCard(card);
  Tap(d.pokerDeck->pilePlace->transform().Position());
  EXPECT_TRUE(FloatingMessages().empty());
  EXPECT_EQ(Settings().CurrentWallet(), Money(5000));
  EXPECT_TRUE(IsEnabled(d.callButton)) << "the human's turn goes on";
}

// The human's own card, face down while it slides to its pocket, is no peek: a
// tap on it charges nothing and shows nothing, and it lands face up.
TEST_F(PeekingTest, TheHumansCardTouchedOnItsWayCostsNothingAndLandsFaceUp) {
  HoldemPokerDealer& d = OpenTable(5000, 3);
  ASSERT_TRUE(RunUntil([&] { return d.pokerDeck->topDeckPosition < PokerDeck::POKER_DECK_SIZE - 1; }));
  // The top of the pile goes first, to the seat after the token: the human's.
  Card& first = d.pokerDeck->CardAt(PokerDeck::POKER_DECK_SIZE - 1);
  Money before = Settings().CurrentWallet();
  Run(0.1);
  TapCard(&first);
  EXPECT_TRUE(FloatingMessages().empty());
  EXPECT_EQ(Settings().CurrentWallet(), before);
  ASSERT_TRUE(RunUntil([&] { return d.GetSeat(HUMAN_SEAT).FirstCard() != nullptr; }));
  EXPECT_EQ(d.GetSeat(HUMAN_SEAT).FirstCard(), &first);
  EXPECT_TRUE(FaceUp(&first));
  EXPECT_TRUE(first.HasBeenDealed());
}

// During the preflop the river's place sells the river: it lands on its place
// face up and dimmed, and when the river comes it only loses its dimming.
TEST_F(PeekingTest, TheRiverPeekedDuringThePreflopIsTheRiverThatComes) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  Engine::GameObject& riverPlace = BoardPlace(RIVER);

  Settings().SetCurrentWallet(40);
  Tap(riverPlace.transform().Position());
  EXPECT_EQ(FloatingMessages(), NOT_ENOUGH);
  EXPECT_EQ(d.communityCards->River(), nullptr);
  EXPECT_EQ(Settings().CurrentWallet(), Money(40));

  Run(2);
  Settings().SetCurrentWallet(5000);
  Tap(riverPlace.transform().Position());
  ICard* river = d.communityCards->River();
  ASSERT_NE(river, nullptr);
  EXPECT_TRUE(FaceUp(river));
  EXPECT_TRUE(LooksDimmed(river));
  EXPECT_EQ(d.communityCards->Turn(), nullptr) << "only the river";
  EXPECT_EQ(Settings().CurrentWallet(), Money(4960));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(4960));
  EXPECT_EQ(FloatingMessages(), std::vector<std::string>{Chips(40)});
  const Engine::Vector3 lying = dynamic_cast<Card&>(*river).transform().Position();
  EXPECT_NEAR(lying.x, riverPlace.transform().Position().x, 1e-4f);
  EXPECT_NEAR(lying.y, riverPlace.transform().Position().y + 0.05f, 1e-4f);
  Run(1.4);
  EXPECT_EQ(FloatingMessages(), std::vector<std::string>{Chips(40)}) << "the price floats for a second and a half";
  Run(0.2);
  EXPECT_TRUE(FloatingMessages().empty());

  Tap(riverPlace.transform().Position());
  EXPECT_TRUE(FloatingMessages().empty()) << "a card on the table is not sold twice";
  EXPECT_EQ(Settings().CurrentWallet(), Money(4960));

  // Call, then check to the river.
  Press(d.callButton);
  while (d.Street() != TableStreet::River) {
    ASSERT_TRUE(RunUntilHumansTurn());
    if (d.Street() != TableStreet::River) Press(d.checkButton);
  }
  EXPECT_EQ(d.communityCards->River(), river);
  EXPECT_FALSE(LooksDimmed(river));
  EXPECT_TRUE(FaceUp(river));
  const Engine::Vector3 after = dynamic_cast<Card&>(*river).transform().Position();
  EXPECT_NEAR(after.x, lying.x, 1e-4f);
  EXPECT_NEAR(after.z, lying.z, 1e-4f);
  EXPECT_EQ(Count("DealCard"), 10 + 3 + 1 + 1) << "the river's deal sound still plays";
  EXPECT_EQ(Count("TakeBets"), 1) << "the checked flop and turn had no bets to collect";
}

// The folded bots' cards can still be bought while the human's winnings fly to
// its wallet label; the label must end on the wallet after both.
TEST_F(PeekingTest, APeekWhileTheWinningsFlyLeavesTheWalletLabelRight) {
  HoldemPokerDealer& d = OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  ASSERT_TRUE(RunUntil([&] { return ActionLabel(HUMAN_SEAT) == "Winner"; }));
  ASSERT_FALSE(FlyingAmounts().empty());
  TapCard(d.GetSeat(0).FirstCard());
  EXPECT_EQ(Settings().CurrentWallet(), Money(5000 + 20 - 20));
  ASSERT_TRUE(RunUntil([&] { return FlyingAmounts().empty(); }, 5));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(5000));
}

// The pot is the human's from the last fold on, but its label shows it only when
// the amount lands: a peek paid before that takes the price off the old wallet.
TEST_F(PeekingTest, APeekBeforeTheWinningsFlyKeepsThemOffTheWalletLabel) {
  HoldemPokerDealer& d = OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  ASSERT_TRUE(RunUntil([&] { return ActionLabel(3) == "Fold"; })) << "the small blind folds last";
  Run(0.3);
  TapCard(d.GetSeat(0).FirstCard());
  EXPECT_EQ(Settings().CurrentWallet(), Money(5000 + 20 - 20));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(4960 - 20));
  ASSERT_TRUE(RunUntil([&] { return !FlyingAmounts().empty() && ActionLabel(HUMAN_SEAT) == "Winner"; }));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(4960 - 20));
  ASSERT_TRUE(RunUntil([&] { return FlyingAmounts().empty(); }, 5));
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(5000));
}

// Between the end of a hand and the end of the next deal there is no board to peek at.
TEST_F(PeekingTest, PlacesRefuseTouchesFromTheEndOfAHandToTheEndOfTheNextDeal) {
  HoldemPokerDealer& d = OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  auto tapRiver = [&] { Tap(BoardPlace(RIVER).transform().Position()); };
  auto refused = [&](const char* when) {
    tapRiver();
    EXPECT_TRUE(FloatingMessages().empty()) << when;
    EXPECT_EQ(d.communityCards->River(), nullptr) << when;
    EXPECT_EQ(d.Flows().paidForPeeks, Money(0)) << when;
  };

  // Before the first deal is complete.
  ASSERT_TRUE(RunUntil([&] { return d.GetSeat(HUMAN_SEAT).FirstCard() != nullptr; }));
  refused("during the first deal");
  // After the hand, its undealt board still held by the dealer.
  ASSERT_TRUE(RunUntilHandEnds());
  refused("after the hand");
  Press(d.nextRoundButton);
  ASSERT_TRUE(RunUntil([&] { return d.GetSeat(HUMAN_SEAT).FirstCard() == nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return d.GetSeat(HUMAN_SEAT).FirstCard() != nullptr; }));
  refused("during the next deal");

  // Once the deal is over the river is for sale again.
  ASSERT_TRUE(RunUntilHumansTurn());
  tapRiver();
  EXPECT_NE(d.communityCards->River(), nullptr);
  EXPECT_EQ(d.Flows().paidForPeeks, Money(40));
}

}  // namespace
}  // namespace Brimvale::Testing
