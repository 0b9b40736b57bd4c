// Who plays a hand at the real table: the human without chips sits out, bots
// short of chips are replaced, short blinds go all in; and the table's sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/money/CurrencyFormat.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;
using Move = ScriptedStrategy;

std::string Chips(const Money& amount) { return Engine::CurrencyFormat::Format(amount); }

class RosterTest : public TableFixture {
 protected:
  bool HumansButtonsEnabled() const {
    HoldemPokerDealer& d = Dealer();
    return IsEnabled(d.checkButton) || IsEnabled(d.callButton) || IsEnabled(d.foldButton) || IsEnabled(d.raiseButton);
  }
  // What the table should hold: the chips before the bots sat, plus what they brought, minus what left or bought peeks.
  Money Expected(const Money& beforeBots) const {
    const auto flows = Dealer().Flows();
    return beforeBots + flows.broughtByBots - flows.takenByBots - flows.paidForPeeks;
  }
};

// The first token is drawn on seat 3; seat 2 does not play, so it goes to seat 1.
TEST_F(RosterTest, AHumanWithoutChipsSitsOutDimmedAndCannotPeek) {
  HoldemPokerDealer& d = OpenTable(0, 1);
  ASSERT_TRUE(RunUntil([&] { return d.Street() == TableStreet::PreFlop && d.HandIsDealt(); }));
  EXPECT_EQ(d.CurrentSeatForDealButton(), 1);
  EXPECT_EQ(ActionLabel(0), "Small Blind " + Chips(20));
  EXPECT_EQ(ActionLabel(4), "Blind " + Chips(40));
  Seat& human = d.GetSeat(HUMAN_SEAT);
  EXPECT_TRUE(human.IsDimmed());
  EXPECT_EQ(human.FirstCard(), nullptr);
  EXPECT_EQ(human.SecondCard(), nullptr);
  EXPECT_EQ(WalletLabel(HUMAN_SEAT), Chips(0));

  TapCard(d.GetSeat(3).FirstCard());
  EXPECT_EQ(FloatingMessages(), std::vector<std::string>{"Not enough chips!"});
  EXPECT_FALSE(FaceUp(d.GetSeat(3).FirstCard()));
  Run(2);
  Tap(BoardPlace(HoldemPokerDealer::TURN_CARD).transform().Position());
  EXPECT_EQ(FloatingMessages(), std::vector<std::string>{"Not enough chips!"});
  EXPECT_EQ(d.communityCards->Turn(), nullptr);

  // The bots play the hand among themselves, to the showdown.
  ASSERT_TRUE(RunUntil([&] { return HumansButtonsEnabled() || IsEnabled(d.nextRoundButton); }));
  EXPECT_FALSE(HumansButtonsEnabled());
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "");
  EXPECT_EQ(Settings().CurrentWallet(), Money(0));
  EXPECT_EQ(d.Flows().paidForPeeks, Money(0));
}

// Hand one is folded to the human. Before hand two seat 4 holds 19 (less than
// the half blind), seat 0 exactly the half blind, and the big blind, seat 1,
// only 30.
TEST_F(RosterTest, ShortBotsAreReplacedAndShortBlindsAndCallsGoAllIn) {
  HoldemPokerDealer& d = OpenTable(5000, 4);
  for (int seat : BOT_SEATS) Script(seat, {Move::Fold()});
  const Money beforeBots = ChipsOnTable() - d.Flows().broughtByBots;
  ASSERT_TRUE(RunUntilHandEnds());

  const Engine::SpritePtr leavingPortrait = PlayerAt(4).Sprite();
  IPlayer* staying = &PlayerAt(0);
  PlayerAt(4).SetWallet(19);
  PlayerAt(0).SetWallet(20);
  PlayerAt(1).SetWallet(30);
  const Money reduced = beforeBots - (8000 - 19) - (8000 - 20) - (8000 - 30);
  Press(d.nextRoundButton);
  ASSERT_TRUE(RunUntil([&] { return d.GetPlayer(4) && PlayerAt(4).Wallet() == Money(8000); }));
  Script(4, {});
  EXPECT_NE(PlayerAt(4).Sprite(), leavingPortrait) << "a new bot with its own portrait";
  EXPECT_EQ(WalletLabel(4), Chips(8000));
  EXPECT_EQ(d.Flows().broughtByBots, Money(5 * 8000)) << "four bots at the start and one now";
  EXPECT_EQ(d.Flows().takenByBots, Money(19));
  EXPECT_EQ(d.GetPlayer(0), staying) << "a bot with exactly the half blind stays";

  // Token on seat 3: the human posts the small blind, seat 1 all it has.
  ASSERT_TRUE(RunUntil([&] { return ActionLabel(1) != ""; }));
  EXPECT_EQ(ActionLabel(1), "Blind " + Chips(30));
  EXPECT_EQ(WalletLabel(1), Chips(0));
  EXPECT_EQ(PlayerAt(1).LastPlayAction(), PlayAction::AllIn);

  // Seat 0 calls the 40 with its 20: an all in.
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(ActionLabel(0), "All In " + Chips(20));
  EXPECT_EQ(PlayerAt(0).LastPlayAction(), PlayAction::AllIn);
  Press(d.callButton);
  EXPECT_EQ(ActionLabel(HUMAN_SEAT), "Call " + Chips(40));

  // Neither all-in player is asked again; the others check the hand down.
  while (!IsEnabled(d.nextRoundButton)) {
    ASSERT_TRUE(RunUntil([&] { return HumansButtonsEnabled() || IsEnabled(d.nextRoundButton); }));
    if (HumansButtonsEnabled()) Press(d.checkButton);
    ASSERT_EQ(ChipsOnTable(), Expected(reduced));
  }
  ASSERT_TRUE(RunUntil([&] { return FlyingAmounts().empty(); }, 5));
  for (int seat = 0; seat < HoldemPokerDealer::SEAT_COUNT; ++seat) {
    EXPECT_GE(PlayerAt(seat).Wallet(), Money(0)) << seat;
    EXPECT_EQ(WalletLabel(seat), PlayerAt(seat).WalletText()) << seat;
  }
  EXPECT_EQ(d.potManager.Pots().size(), 3u) << "20 from each of five, 10 more from four, the rest from three";
}

TEST_F(RosterTest, WithSoundsOffTheTableIsSilentUntilTheyAreSwitchedOn) {
  HoldemPokerDealer& d = OpenTable(5000, HUMAN_SEAT);
  Settings().SetAreSoundEffectsEnabled(false);
  Script(4, {Move::Raise(40)});
  Script(3, {Move::Fold()});
  while (!IsEnabled(d.nextRoundButton)) {
    ASSERT_TRUE(
        RunUntil([&] { return IsEnabled(d.callButton) || IsEnabled(d.checkButton) || IsEnabled(d.nextRoundButton); }));
    if (IsEnabled(d.callButton)) Press(d.callButton);
    if (IsEnabled(d.checkButton)) Press(d.checkButton);
  }
  EXPECT_TRUE(SoundsPlayed().empty());

  Settings().SetAreSoundEffectsEnabled(true);
  Press(d.nextRoundButton);
  ASSERT_TRUE(RunUntil([&] { return !SoundsPlayed().empty(); }));
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"Shuffle"});
  EXPECT_FLOAT_EQ(_app.platform.PlayedSounds()[0].volume, 0.6f);
}

}  // namespace
}  // namespace Brimvale::Testing
