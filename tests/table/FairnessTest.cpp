// A bot decides only on what its seat may see: every card hidden from it dealt afresh leaves
// what it sees, what it decides and how many random numbers it draws as they were.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cards/CommunityCards.h"
#include "cards/PokerDeck.h"
#include "opponents/OpponentRandom.h"
#include "opponents/PlayerModel.h"
#include "opponents/SteadyBot.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

class FairnessTest : public TableFixture {
 protected:
  // The cards the bot in seat sees now: its own two and the board turned up by this round.
  std::vector<const ICard*> SeenBy(int seat, int boardCards) const {
    const Seat& own = Dealer().GetSeat(seat);
    std::vector<const ICard*> seen{own.FirstCard(), own.SecondCard()};
    const CommunityCards& board = *Dealer().communityCards;
    const ICard* dealt[] = {board.FirstFlop(), board.SecondFlop(), board.ThirdFlop(), board.Turn(), board.River()};
    for (int i = 0; i < boardCards; ++i) seen.push_back(dealt[i]);
    return seen;
  }

  // Moves every other card's face one place along the deck: the human's and the other bots'
  // hole cards, the board still face down and the undealt pile all change.
  void RedealHiddenFrom(const std::vector<const ICard*>& seen) const {
    std::vector<ICard*> hidden;
    for (int i = 0; i < PokerDeck::POKER_DECK_SIZE; ++i) {
      ICard* card = &Dealer().pokerDeck->CardAt(i);
      if (std::find(seen.begin(), seen.end(), card) == seen.end()) hidden.push_back(card);
    }
    const auto first = hidden.front()->SuitAndRank();
    for (std::size_t i = 0; i + 1 < hidden.size(); ++i) {
      const auto [suit, rank] = hidden[i + 1]->SuitAndRank();
      hidden[i]->SetSuit(suit);
      hidden[i]->SetRank(rank);
    }
    hidden.back()->SetSuit(first.first);
    hidden.back()->SetRank(first.second);
  }

  // For each bot still in the hand, at both levels: the view, the decision and the draws made
  // before and after every hidden card is dealt again.
  void ExpectTheSameDecisionsWhateverIsHidden(int boardCards) {
    const PlayerModel model;
    for (int seat : BOT_SEATS) {
      IPlayer& bot = PlayerAt(seat);
      if (bot.Folded()) continue;
      const HoldemPokerDealer& table = Dealer();
      const DecisionView before = table.ViewFor(bot);
      const auto humanCards = Human().Seat()->FirstCard()->SuitAndRank();
      RedealHiddenFrom(SeenBy(seat, boardCards));
      ASSERT_NE(Human().Seat()->FirstCard()->SuitAndRank(), humanCards) << "the re-deal changed nothing";
      const DecisionView after = table.ViewFor(bot);
      EXPECT_EQ(after, before) << "seat " << seat << " sees a hidden card";
      for (const PlayerModel* level : {static_cast<const PlayerModel*>(nullptr), &model}) {
        const SteadyBot decider(Personality::Of(Personality::Style::Bold), level);
        OpponentRandom first(99), second(99);
        EXPECT_EQ(decider.Decide(before, first), decider.Decide(after, second)) << "seat " << seat;
        EXPECT_EQ(first.Draws(), second.Draws()) << "seat " << seat;
        // Before the flop a bot weighs its cards by their standing alone; after it, by sampling.
        if (boardCards > 0) {
          EXPECT_GT(first.Draws(), 0u) << "a decision that draws nothing proves nothing of its draws";
        }
      }
    }
  }
};

TEST_F(FairnessTest, NoHiddenCardMovesABotsViewDecisionOrDrawsBeforeOrAfterTheFlop) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  ExpectTheSameDecisionsWhateverIsHidden(0);
  Press(d.callButton);
  ASSERT_TRUE(RunUntil([&] { return d.Street() == TableStreet::Flop; }));
  ASSERT_TRUE(RunUntilHumansTurn());
  ExpectTheSameDecisionsWhateverIsHidden(3);
}

}  // namespace
}  // namespace Brimvale::Testing
