#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cardvalues/PlainBoard.h"
#include "cardvalues/PlainCard.h"
#include "hand/BettingRound.h"
#include "hand/BettingTurn.h"
#include "hand/HandEvent.h"
#include "hand/HandPots.h"
#include "hand/HandStart.h"
#include "hand/SeatOrder.h"

namespace Brimvale {

// One hand of no-limit hold'em as plain data, moved by plain calls. Each call
// does one step of the hand (the button, a blind, a card, a player's action,
// the bets taken into the pots, the showdown) and reports it as events; the
// queries say what the next step is and what the seat to act may do. It knows
// nothing of the screen or the clock: whoever shows it drives it at its own pace.
class HoldemHand {
 public:
  static constexpr int BOARD_CARDS = 5;

  enum class Step {
    MoveButton,
    PostSmallBlind,
    PostBigBlind,
    DealHoleCard,
    DrawBoard,
    // The seat to act decides: Act.
    Decide,
    CollectBets,
    DealBoardCard,
    // The river's betting is over: the bets are taken and every pot judged and paid.
    Showdown,
    // Fewer than two players can still act: the hand is paid (at once, or by a showdown with the
    // rest of the board run out).
    Win,
    Ended,
  };

  using Decision = BetDecision;

  // One action of this hand, in order.
  struct Action {
    int seat;
    BettingRound round;
    PlayAction action;
    // The seat's bet once it acted.
    Engine::Money bet;
  };

  // Throws std::invalid_argument when fewer than two players play or the deck holds too few cards.
  explicit HoldemHand(HandStart start);
  HoldemHand(const HoldemHand&) = delete;
  HoldemHand& operator=(const HoldemHand&) = delete;

  const HandStart& Start() const { return _start; }
  Step NextStep() const { return _next; }
  bool IsOver() const { return _next == Step::Ended; }
  // Does the next step; throws std::logic_error when a decision is awaited or the hand is over.
  void Advance();
  // The events of the steps since they were last taken.
  std::vector<HandEvent> TakeEvents();
  const std::vector<HandEvent>& Events() const { return _events; }
  void ClearEvents() { _events.clear(); }

  // The betting.
  int SeatToAct() const { return _next == Step::Decide ? _turn.Current() : -1; }
  BettingRound Round() const { return _round; }
  const Engine::Money& CurrentAskingBet() const { return _turn.AskingBet(); }
  // The betting round's turn: the seat it opened at, the seat asked last.
  const BettingTurn& Turn() const { return _turn; }
  Engine::Money AmountToCall(int seat) const;
  bool CanCheck() const;
  // A call, or all in when the wallet cannot cover it.
  Decision CallDecision() const;
  // Raises by this much over the call, or all in when the wallet cannot cover more.
  Decision RaiseDecision(const Engine::Money& raise) const;
  // Whether the seat to act may do this now: fold or check moving nothing (check only with the
  // bet matched), call exactly what is missing, raise by more than that, go all in with the whole
  // wallet; never more than the wallet.
  bool CanAct(const Decision& decision) const;
  // Throws std::logic_error when no decision is awaited, std::invalid_argument when CanAct says no.
  void Act(const Decision& decision);
  // Chips leave a playing seat's wallet for something outside the betting (the player paid to see
  // a card), at any step; throws std::invalid_argument for more than the wallet holds.
  void TakeFromWallet(int seat, const Engine::Money& chips);

  // The table.
  const SeatOrder::Seats& Seats() const { return _seats; }
  const HandSeat& Seat(int i) const { return _seats.at(static_cast<std::size_t>(i)); }
  int Button() const { return _button; }
  int SmallBlindSeat() const { return _smallBlind; }
  int BigBlindSeat() const { return _bigBlind; }
  const Engine::Money& HalfBlind() const { return _start.halfBlind; }
  Engine::Money Blind() const { return _start.Blind(); }
  const std::vector<Action>& Actions() const { return _actions; }
  // The decisions taken, in order: with the start, all a hand needs to be played again.
  const std::vector<Decision>& Decisions() const { return _decisions; }
  // The steps done so far, decisions included.
  int StepsTaken() const { return _steps; }
  const HandPots& Pots() const { return _pots; }
  // Seats in the hand and not all in from an earlier round.
  int RemainingPlayers() const;
  // Seats in the hand, all in or not.
  int PlayersInTheHand() const;

  // The cards: a position in the deck, or HandSeat::NO_CARD.
  const PlainCard& Card(int deckPosition) const { return _start.deck.at(static_cast<std::size_t>(deckPosition)); }
  int BoardCard(int index) const { return _board.at(static_cast<std::size_t>(index)); }
  bool BoardCardShown(int index) const { return _shown.at(static_cast<std::size_t>(index)); }
  // The board as the players see it this round: the cards shown.
  const ICommunityCards& ShownBoard() const { return _shownBoard; }
  // A seat's hole cards as the rules read them (nullptr before they are dealt).
  ICard* HoleCard(int seat, int which) const;

  // Every chip of the hand: the wallets, the bets and the pots.
  Engine::Money Chips() const;

 private:
  HandSeat& SeatAt(int i) { return _seats[static_cast<std::size_t>(i)]; }
  void MoveButton();
  void PostBlind(int seat, const Engine::Money& blind);
  void DealHoleCard();
  void DrawBoard();
  void SetUpBettingRound(int startingSeat, const Engine::Money& askingBet);
  void NextTurn();
  void Follow(BettingTurn::Next next);
  void RoundOver();
  void Apply(PlayAction action);
  void PayUncontestedWin();
  void CollectBets();
  void DealBoardCard();
  void ShowCard(int index);
  void Showdown();
  void Win();
  void Emit(HandEvent event) { _events.push_back(event); }
  PlainCard& MutableCard(int deckPosition) { return _start.deck[static_cast<std::size_t>(deckPosition)]; }

  HandStart _start;
  SeatOrder::Seats _seats{};
  HandPots _pots;
  Step _next = Step::MoveButton;
  std::vector<HandEvent> _events;
  std::vector<Action> _actions;
  std::vector<Decision> _decisions;
  int _steps = 0;

  int _button = 0, _smallBlind = -1, _bigBlind = -1;
  int _nextCard = 0;
  // The hole cards' dealing: the seats of one pass, and the cards dealt so far.
  std::vector<int> _dealOrder;
  int _dealt = 0;
  std::array<int, BOARD_CARDS> _board{HandSeat::NO_CARD, HandSeat::NO_CARD, HandSeat::NO_CARD, HandSeat::NO_CARD,
                                      HandSeat::NO_CARD};
  std::array<bool, BOARD_CARDS> _shown{};
  PlainBoard _shownBoard;
  // The board cards still to deal before the next betting round.
  std::vector<int> _toDeal;

  BettingRound _round = BettingRound::PreFlop;
  BettingTurn _turn;
  // Everybody else folded: the seat already paid.
  bool _uncontested = false;
};

}  // namespace Brimvale
