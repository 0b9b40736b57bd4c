// A hand cut short by the game ending (a kill, a phone closing it) is taken up again where it
// was; one that cannot be read back is refunded; leaving the table ends the hand for good.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "localization/LocalizedStrings.h"
#include "support/TableFixture.h"
#include "table/HandKeeper.h"
#include "table/ResultBanner.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;

class KeptHandTest : public TableFixture {
 protected:
  // A hand dealt again runs at many times the pace of play, and so does the clock the waits read.
  static constexpr double REPLAY_SECONDS = 1e5;

  // Everything of the hand a player could see or count on.
  struct Table {
    std::vector<std::string> holeCards, board;
    std::vector<Money> wallets, bets;
    Money pot;
    int seatToAct = -1;
    bool operator==(const Table&) const = default;
    friend void PrintTo(const Table& table, std::ostream* out) {
      for (const auto& card : table.holeCards) *out << card << ", ";
      *out << "board";
      for (const auto& card : table.board) *out << ' ' << card;
      *out << "; wallets";
      for (const auto& wallet : table.wallets) *out << ' ' << wallet.ToString();
      *out << "; bets";
      for (const auto& bet : table.bets) *out << ' ' << bet.ToString();
      *out << "; pot " << table.pot.ToString() << ", seat " << table.seatToAct << " to act";
    }
  };

  Table Look() const {
    Table table;
    HoldemPokerDealer& dealer = Dealer();
    for (int seat = 0; seat < HoldemPokerDealer::SEAT_COUNT; ++seat) {
      const Seat& place = dealer.GetSeat(seat);
      for (const ICard* card : {place.FirstCard(), place.SecondCard()})
        table.holeCards.push_back(card ? card->DisplayValue() + (card->IsFlipped() ? " up" : " down") : "-");
      table.wallets.push_back(PlayerAt(seat).Wallet());
      table.bets.push_back(PlayerAt(seat).CurrentBet());
    }
    ICommunityCards& board = *dealer.communityCards;
    for (const ICard* card : {board.FirstFlop(), board.SecondFlop(), board.ThirdFlop(), board.Turn(), board.River()})
      table.board.push_back(card ? card->DisplayValue() : "-");
    table.pot = dealer.potManager.TotalAmount();
    table.seatToAct = dealer.CurrentBettingSeat();
    return table;
  }

  // The game ends with the hand on the table and starts again: the screen opens anew on the
  // preferences as they were.
  HoldemPokerDealer& CutAndOpenAgain() {
    Engine::Random::Seed(11);
    _app.app.OpenScreen(HoldemPokerScreen::NAME);
    EXPECT_TRUE(RunUntil(
        [&] {
          for (int seat : BOT_SEATS)
            if (!Dealer().GetPlayer(seat)) return false;
          return true;
        },
        REPLAY_SECONDS));
    for (int seat : BOT_SEATS) Script(seat, {});
    return Dealer();
  }

  // Token on seat 4: the human is the big blind, checks the preflop and peeks at seat 0's first
  // card; the table stops at the human's turn on the flop.
  HoldemPokerDealer& PlayToTheFlop() {
    HoldemPokerDealer& dealer = OpenTable(5000, 4);
    EXPECT_TRUE(RunUntilHumansTurn());
    Press(dealer.checkButton);
    EXPECT_TRUE(RunUntil([&] { return dealer.Street() == TableStreet::Flop && IsEnabled(dealer.foldButton); }));
    TapCard(dealer.GetSeat(0).FirstCard());
    return dealer;
  }
};

TEST_F(KeptHandTest, AHandCutShortIsTakenUpWhereItWasCut) {
  PlayToTheFlop();
  const Table cut = Look();
  const Money wallet = Settings().CurrentWallet();
  ASSERT_EQ(cut.holeCards[0].substr(cut.holeCards[0].size() - 2), "up") << "the peek turned the card";

  HoldemPokerDealer& dealer = CutAndOpenAgain();
  ASSERT_TRUE(RunUntil([&] { return IsEnabled(dealer.foldButton); }, REPLAY_SECONDS));
  EXPECT_EQ(Look(), cut) << "the same cards, board, bets, pot and turn, the peeked card still face up";
  EXPECT_EQ(Settings().CurrentWallet(), wallet);
  EXPECT_EQ(dealer.HandNumber(), 1);
  EXPECT_EQ(dealer.Street(), TableStreet::Flop);

  // The hand plays on to its end and every chip is where it should be.
  const Money chips = ChipsOnTable();
  while (!IsEnabled(dealer.nextRoundButton)) {
    if (IsEnabled(dealer.checkButton)) Press(dealer.checkButton);
    ASSERT_TRUE(RunUntil([&] { return IsEnabled(dealer.checkButton) || IsEnabled(dealer.nextRoundButton); }));
  }
  EXPECT_EQ(ChipsOnTable(), chips);
  EXPECT_FALSE(Engine::Preferences::Current().HasKey(HandKeeper::HAND_KEY)) << "a hand paid is kept no more";
}

// Each way a kept hand can be unreadable: the chips the player put into it come back, the player
// is told, and a new hand is dealt.
TEST_F(KeptHandTest, AKeptHandThatCannotBeReadBackIsRefunded) {
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
      {"a changed digit", [](std::string text) { return text.replace(text.find("seat 1 1 ") + 9, 1, "9"); }},
      {"cut short", [](std::string text) { return text.substr(0, text.size() / 2); }},
      {"another version", [](std::string text) { return "kept 2" + text.substr(6); }},
      {"nothing", [](const std::string&) { return std::string(); }},
  };
  for (const auto& [damage, damaged] : damages) {
    SCOPED_TRACE(damage);
    Engine::IPreferences& store = Engine::Preferences::Current();
    PlayToTheFlop();
    const Money peeked = Dealer().Flows().paidForPeeks;
    store.SetString(HandKeeper::HAND_KEY, damaged(store.GetString(HandKeeper::HAND_KEY, "")));

    HoldemPokerDealer& dealer = CutAndOpenAgain();
    EXPECT_EQ(Settings().CurrentWallet(), Money(5000) - peeked) << "the bets come back, the peek does not";
    EXPECT_EQ(dealer.resultBanner->ShownLines(), std::vector<std::string>{LocalizedStrings::HAND_REFUNDED()});
    EXPECT_FALSE(store.HasKey(HandKeeper::HAND_KEY));
    EXPECT_FALSE(store.HasKey(HandKeeper::STAKE_KEY));
    ASSERT_TRUE(RunUntilHumansTurn());
    EXPECT_EQ(dealer.Street(), TableStreet::PreFlop) << "a new hand";
    EXPECT_EQ(dealer.resultBanner->ShownLines(), std::vector<std::string>{LocalizedStrings::HAND_REFUNDED()})
        << "the line stays through the first hand";
  }
}

TEST_F(KeptHandTest, LeavingTheTableEndsTheHandForGood) {
  HoldemPokerDealer& dealer = PlayToTheFlop();
  Press(ButtonOf(dealer.backButtonText));
  Press(ButtonOf(dealer.leaveButtonText));
  ASSERT_EQ(SceneName(), "Lobby");
  const Money wallet = Settings().CurrentWallet();

  HoldemPokerDealer& again = CutAndOpenAgain();
  ASSERT_TRUE(RunUntilHumansTurn());
  EXPECT_EQ(again.Street(), TableStreet::PreFlop);
  EXPECT_LT(Settings().CurrentWallet(), wallet) << "only the new hand's blind is gone";
}

}  // namespace
}  // namespace Brimvale::Testing
