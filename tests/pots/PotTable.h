#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "cardvalues/CardNotation.h"
#include "hand/HandPots.h"
#include "players/Player.h"
#include "players/PlayerHandSeat.h"
#include "pots/PotManager.h"
#include "support/TestBoard.h"
#include "support/TestSeat.h"

namespace Brimvale::Testing {

// Players "A", "B", ... in seat order, each in its own seat, for the pot tests. The hand's pots
// take their bets and judge their hands as at the table, and a PotManager shows them.
class PotTable {
 public:
  struct Move {
    char player;
    Engine::Money bet;
    PlayAction action;
  };

  explicit PotTable(int playerCount) {
    for (int i = 0; i < playerCount; ++i) {
      _seats.push_back(std::make_unique<TestSeat>());
      _players.push_back(std::make_unique<Player>(nullptr));
      _players.back()->Sit(_seats.back().get());
      _seats.back()->Sit(_players.back().get());
    }
  }

  Player& operator[](char name) const { return *_players.at(name - 'A'); }

  std::vector<IPlayer*> Playing() const {
    std::vector<IPlayer*> players;
    for (const auto& player : _players) players.push_back(player.get());
    return players;
  }

  // The players' letters, in the list's order.
  std::string NamesOf(const std::vector<IPlayer*>& players) const {
    std::string names;
    for (const IPlayer* player : players)
      for (std::size_t i = 0; i < _players.size(); ++i)
        if (_players[i].get() == player) names += static_cast<char>('A' + i);
    return names;
  }

  // What one betting round leaves on the table: each moving player's bet and action.
  void Round(std::initializer_list<Move> moves) const {
    for (const Move& move : moves) {
      Player& player = (*this)[move.player];
      player.SetCurrentBet(move.bet);
      player.SetLastPlayAction(move.action);
      if (move.action == PlayAction::Fold) player.SetFolded(true);
    }
  }

  // The table's part once a betting round is over: the pots take every player's bet.
  void TakeBets(PotManager& manager) {
    SeatOrder::Seats seats = Seats();
    _pots.TakeBets(seats);
    Follow(seats, manager);
  }
  // Every pot judged and paid from the board and the players' hole cards.
  void Showdown(PotManager& manager, const ICommunityCards& board) {
    SeatOrder::Seats seats = Seats();
    std::array<HandPots::HoleCards, SeatOrder::SEAT_COUNT> holeCards{};
    for (std::size_t i = 0; i < _seats.size(); ++i) holeCards[i] = {_seats[i]->FirstCard(), _seats[i]->SecondCard()};
    _pots.Showdown(board, holeCards, seats);
    Follow(seats, manager);
  }
  // A new hand: its pots start empty.
  void NewHand(PotManager& manager) {
    _pots = HandPots();
    manager.Init();
  }

  // The first five cards on the board, then two to each seat in seat order.
  const ICommunityCards& Deal(const std::vector<PlainCard>& cards) {
    std::vector<ICard*> kept;
    for (const PlainCard& card : cards) kept.push_back(&_cards.emplace_back(card));
    _board = TestBoard(kept[0], kept[1], kept[2], kept[3], kept[4]);
    for (std::size_t seat = 0; seat < _seats.size(); ++seat) {
      _seats[seat]->SetFirstCard(kept.at(5 + 2 * seat));
      _seats[seat]->SetSecondCard(kept.at(6 + 2 * seat));
    }
    return _board;
  }

  // The board as "Ad Js 4d Ks Ts" and the hole cards of each player in seat order, as "Ah Jc".
  const ICommunityCards& Deal(const std::string& board, const std::vector<std::string>& holeCards) {
    std::vector<ICard*> boardCards = Keep(board);
    _board = TestBoard(boardCards[0], boardCards[1], boardCards[2], boardCards[3], boardCards[4]);
    std::size_t seat = 0;
    for (const std::string& hole : holeCards) {
      std::vector<ICard*> cards = Keep(hole);
      _seats.at(seat)->SetFirstCard(cards[0]);
      _seats.at(seat)->SetSecondCard(cards[1]);
      ++seat;
    }
    return _board;
  }

 private:
  // Every player here plays the hand, whatever it says of itself.
  SeatOrder::Seats Seats() const {
    SeatOrder::Seats seats{};
    for (std::size_t i = 0; i < _players.size(); ++i) {
      seats[i] = HandSeatOf(*_players[i]);
      seats[i].playing = true;
    }
    return seats;
  }
  void Follow(const SeatOrder::Seats& seats, PotManager& manager) {
    std::array<IPlayer*, SeatOrder::SEAT_COUNT> players{};
    for (std::size_t i = 0; i < _players.size(); ++i) {
      FollowHandSeat(*_players[i], seats[i]);
      players[i] = _players[i].get();
    }
    manager.Show(_pots, players);
  }

  std::vector<ICard*> Keep(const std::string& text) {
    std::vector<ICard*> kept;
    for (const PlainCard& card : CardNotation::ParseCards(text)) kept.push_back(&_cards.emplace_back(card));
    return kept;
  }

  std::vector<std::unique_ptr<TestSeat>> _seats;
  std::vector<std::unique_ptr<Player>> _players;
  std::deque<PlainCard> _cards;
  TestBoard _board;
  HandPots _pots;
};

}  // namespace Brimvale::Testing
