#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "pots/PotManager.h"
#include "pots/PotTable.h"
#include "ranking/HoldemHandRanker.h"

namespace Brimvale {
namespace {

using Engine::Money;
using Testing::PotTable;

constexpr int PLAYERS = 5;
constexpr int MAX_RAISES_PER_ROUND = 4;

// Plays random hands of five players through four betting rounds, as a table
// that keeps to the betting rules would: every raise reopens the betting, and
// whoever neither folds nor goes all-in ends the round matching the asking bet.
// Calls and raises that empty the wallet are sometimes reported as plain calls
// and raises, as the bots do, so that all-ins for nothing happen in later rounds.
class RandomHand {
 public:
  explicit RandomHand(unsigned seed) : _random(seed), _table(PLAYERS) {
    const bool equalStacks = Draw(2) == 0;
    for (int i = 0; i < PLAYERS; ++i) {
      Money wallet = equalStacks ? Money(1000) : Money(1 + Draw(2000));
      if (Draw(4) == 0) wallet += Money::Parse("0.5");
      Player(i).SetWallet(wallet);
      _startingWallets.push_back(wallet);
    }
  }

  IPlayer& Player(int seat) const { return _table[static_cast<char>('A' + seat)]; }
  std::vector<IPlayer*> Playing() const { return _table.Playing(); }
  void TakeBets(PotManager& manager) { _table.TakeBets(manager); }
  void Showdown(PotManager& manager, const ICommunityCards& board) { _table.Showdown(manager, board); }
  const std::vector<Money>& StartingWallets() const { return _startingWallets; }
  int AllInsForNothing() const { return _allInsForNothing; }

  void PlayRound(int round) {
    if (round == 0) PostBlinds();
    std::deque<int> toAct;
    for (int seat = 0; seat < PLAYERS; ++seat)
      if (CanAct(seat)) toAct.push_back(seat);
    int raises = 0;
    while (!toAct.empty()) {
      const int seat = toAct.front();
      toAct.pop_front();
      if (!CanAct(seat)) continue;
      Act(seat, raises < MAX_RAISES_PER_ROUND);
      if (Player(seat).CurrentBet() > _askingBet) {
        _askingBet = Player(seat).CurrentBet();
        ++raises;
        for (int step = 1; step < PLAYERS; ++step) {
          const int other = (seat + step) % PLAYERS;
          if (CanAct(other) && std::find(toAct.begin(), toAct.end(), other) == toAct.end()) toAct.push_back(other);
        }
      }
    }
  }

  void EndRound() {
    _askingBet = 0;
    for (IPlayer* player : Playing()) player->SetRaises(0);
  }

  const ICommunityCards& DealCards() {
    std::vector<PlainCard> deck = PlainCard::FullDeck();
    std::shuffle(deck.begin(), deck.end(), _random);
    return _table.Deal(deck);
  }

 private:
  int Draw(int values) { return std::uniform_int_distribution<int>(0, values - 1)(_random); }

  bool CanAct(int seat) const { return !Player(seat).Folded() && Player(seat).LastPlayAction() != PlayAction::AllIn; }

  void PostBlinds() {
    for (int seat : {0, 1}) {
      Player(seat).Bet(seat == 0 ? 10 : 20);
      if (Player(seat).HasEmptyWallet()) Player(seat).SetLastPlayAction(PlayAction::AllIn);
      _askingBet = Money::Max(_askingBet, Player(seat).CurrentBet());
    }
  }

  void Act(int seat, bool mayRaise) {
    IPlayer& player = Player(seat);
    const Money toCall = _askingBet - player.CurrentBet();
    const Money wallet = player.Wallet();
    const int choice = Draw(100);
    if (choice < 15) {
      player.SetLastPlayAction(PlayAction::Fold);
      player.SetFolded(true);
    } else if (choice < 25) {
      GoAllIn(player);
    } else if (choice < 45 && mayRaise) {
      Money raise = toCall + 1 + Draw(150);
      if (Draw(3) == 0) raise += Money::Parse("0.5");
      if (raise == wallet && Draw(2) == 0) {
        player.Bet(raise);
        player.SetLastPlayAction(PlayAction::Raise);
      } else if (raise >= wallet) {
        GoAllIn(player);
      } else {
        player.Bet(raise);
        player.SetLastPlayAction(PlayAction::Raise);
      }
    } else if (!(toCall > 0)) {
      player.SetLastPlayAction(PlayAction::Check);
    } else if (toCall < wallet || (toCall == wallet && Draw(2) == 0)) {
      player.Bet(toCall);
      player.SetLastPlayAction(PlayAction::Call);
    } else {
      GoAllIn(player);
    }
  }

  void GoAllIn(IPlayer& player) {
    if (player.HasEmptyWallet() && player.CurrentBet() == 0) ++_allInsForNothing;
    player.Bet(player.Wallet());
    player.SetLastPlayAction(PlayAction::AllIn);
  }

  std::mt19937 _random;
  PotTable _table;
  std::vector<Money> _startingWallets;
  Money _askingBet = 0;
  int _allInsForNothing = 0;
};

Money ChipsOf(const RandomHand& hand, const PotManager& manager) {
  Money total = manager.TotalAmount();
  for (IPlayer* player : hand.Playing()) total += player->Wallet() + player->CurrentBet();
  return total;
}

// What poker's side-pot rule pays: every layer between two amounts that players still in the hand
// put in goes to the best hand among those who put in at least its top; chips above what anyone still
// in the hand put in go back to whoever bet them. Needs the best hands to be all different.
std::vector<Money> SidePotRulePayouts(const std::vector<Money>& putIn, const std::vector<bool>& inHand,
                                      const std::vector<std::int32_t>& handValues) {
  std::set<Money> levels;
  for (std::size_t i = 0; i < putIn.size(); ++i)
    if (inHand[i]) levels.insert(putIn[i]);
  std::vector<Money> payouts(putIn.size(), 0);
  Money previous = 0;
  for (const Money& level : levels) {
    Money layer = 0;
    for (const Money& amount : putIn) layer += Money::Max(0, Money::Min(amount, level) - previous);
    int best = -1;
    for (std::size_t i = 0; i < putIn.size(); ++i)
      if (inHand[i] && putIn[i] >= level && (best < 0 || handValues[i] > handValues[best])) best = static_cast<int>(i);
    payouts[best] += layer;
    previous = level;
  }
  for (std::size_t i = 0; i < putIn.size(); ++i) payouts[i] += Money::Max(0, putIn[i] - previous);
  return payouts;
}

TEST(PotManagerChipsTest, ChipsAreNeitherCreatedNorDestroyedAndTheSidePotRuleHolds) {
  constexpr int HANDS = 3000;
  int handsComparedWithTheRule = 0;
  int handsWithSidePots = 0;
  int allInsForNothing = 0;
  for (unsigned seed = 1; seed <= HANDS; ++seed) {
    SCOPED_TRACE(testing::Message() << "hand seed " << seed);
    RandomHand hand(seed);
    PotManager manager;
    const Money chips = ChipsOf(hand, manager);
    for (int round = 0; round < 4; ++round) {
      hand.PlayRound(round);
      hand.TakeBets(manager);
      ASSERT_EQ(ChipsOf(hand, manager), chips) << "after taking the bets of round " << round;
      for (IPlayer* player : hand.Playing()) {
        ASSERT_EQ(player->CurrentBet(), Money(0));
        ASSERT_FALSE(player->Wallet().IsNegative());
        ASSERT_FALSE(player->LastPlayAction() == PlayAction::AllIn && !player->PreviouslyPlayedAllIn());
      }
      hand.EndRound();
    }
    handsWithSidePots += manager.HasSidePots();
    allInsForNothing += hand.AllInsForNothing();

    std::vector<Money> putIn, walletsBefore;
    std::vector<bool> inHand;
    for (int seat = 0; seat < PLAYERS; ++seat) {
      walletsBefore.push_back(hand.Player(seat).Wallet());
      putIn.push_back(hand.StartingWallets()[seat] - walletsBefore.back());
      inHand.push_back(!hand.Player(seat).Folded());
    }
    const ICommunityCards& board = hand.DealCards();
    hand.Showdown(manager, board);

    ASSERT_EQ(ChipsOf(hand, manager), chips) << "after the showdown";
    ASSERT_EQ(manager.TotalAmount(), Money(0));
    for (IPlayer* player : hand.Playing()) ASSERT_FALSE(player->Wallet().IsNegative());

    HoldemHandRanker ranker;
    std::vector<std::int32_t> handValues;
    std::set<std::int32_t> distinct;
    for (int seat = 0; seat < PLAYERS; ++seat) {
      const ISeat& seatOf = *hand.Player(seat).Seat();
      handValues.push_back(ranker
                               .GetBestHandWithSevenCards(*board.FirstFlop(), *board.SecondFlop(), *board.ThirdFlop(),
                                                          *board.Turn(), *board.River(), *seatOf.FirstCard(),
                                                          *seatOf.SecondCard())
                               .RankValue());
      if (inHand[seat]) distinct.insert(handValues.back());
    }
    if (distinct.size() != static_cast<std::size_t>(std::count(inHand.begin(), inHand.end(), true))) continue;
    const std::vector<Money> payouts = SidePotRulePayouts(putIn, inHand, handValues);
    for (int seat = 0; seat < PLAYERS; ++seat)
      ASSERT_EQ(hand.Player(seat).Wallet(), walletsBefore[seat] + payouts[seat]) << "seat " << seat;
    ++handsComparedWithTheRule;
  }
  // The random play must reach the cases that matter, or the test proves little.
  EXPECT_GT(handsComparedWithTheRule, HANDS / 2);
  EXPECT_GT(handsWithSidePots, HANDS / 10);
  EXPECT_GT(allInsForNothing, 10);
}

}  // namespace
}  // namespace Brimvale
