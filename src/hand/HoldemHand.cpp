#include "hand/HoldemHand.h"

#include <stdexcept>
#include <utility>

namespace Brimvale {

using Engine::Money;

HoldemHand::HoldemHand(HandStart start) : _start(std::move(start)) {
  int players = 0;
  for (std::size_t i = 0; i < _seats.size(); ++i) {
    const HandStart::Seat& seat = _start.seats[i];
    _seats[i].seated = seat.seated;
    _seats[i].playing = seat.seated && seat.playing;
    _seats[i].wallet = seat.wallet;
    if (_seats[i].playing) ++players;
  }
  if (players < 2) throw std::invalid_argument("A hand needs two players.");
  if (_start.deck.size() < 2 * static_cast<std::size_t>(players) + BOARD_CARDS)
    throw std::invalid_argument("The deck is too short for the hand.");
  if (_start.previousButton < 0 || _start.previousButton >= SeatOrder::SEAT_COUNT)
    throw std::invalid_argument("The button is off the table.");
}

std::vector<HandEvent> HoldemHand::TakeEvents() { return std::exchange(_events, {}); }

void HoldemHand::Advance() {
  if (_next != Step::Decide && _next != Step::Ended) ++_steps;
  switch (_next) {
    case Step::MoveButton: MoveButton(); return;
    case Step::PostSmallBlind:
      _smallBlind = SeatOrder::NextWithPlayer(_seats, _button);
      PostBlind(_smallBlind, HalfBlind());
      _next = Step::PostBigBlind;
      return;
    case Step::PostBigBlind:
      _bigBlind = SeatOrder::NextWithPlayer(_seats, _smallBlind);
      PostBlind(_bigBlind, Blind());
      SetUpBettingRound(_bigBlind, Blind());
      _dealOrder = SeatOrder::DealOrder(_seats, _button);
      _dealt = 0;
      _next = Step::DealHoleCard;
      return;
    case Step::DealHoleCard: DealHoleCard(); return;
    case Step::DrawBoard: DrawBoard(); return;
    case Step::CollectBets: CollectBets(); return;
    case Step::DealBoardCard: DealBoardCard(); return;
    case Step::Showdown: Showdown(); return;
    case Step::Win: Win(); return;
    case Step::Decide: throw std::logic_error("The hand waits for a decision.");
    case Step::Ended: throw std::logic_error("The hand is over.");
  }
}

void HoldemHand::MoveButton() {
  _button = SeatOrder::NextWithPlayer(_seats, _start.previousButton);
  Emit({HandEvent::Kind::ButtonMoved, _button});
  _next = Step::PostSmallBlind;
}

void HoldemHand::PostBlind(int seatIndex, const Money& blind) {
  HandSeat& seat = SeatAt(seatIndex);
  const BetDecision posted = BettingTurn::Blind(seat, blind);
  seat.wallet -= posted.bet;
  seat.bet += posted.bet;
  if (posted.action == PlayAction::AllIn) seat.lastAction = PlayAction::AllIn;
  Emit({HandEvent::Kind::BlindPosted, seatIndex, -1, -1, PlayAction::None, seat.bet});
}

// One card per pass to each playing seat in the deal order, two passes.
void HoldemHand::DealHoleCard() {
  const auto passLength = static_cast<int>(_dealOrder.size());
  const int pass = _dealt / passLength;
  const int seat = _dealOrder[static_cast<std::size_t>(_dealt % passLength)];
  const int card = _nextCard++;
  SeatAt(seat).holeCards[static_cast<std::size_t>(pass)] = card;
  Emit({HandEvent::Kind::HoleCardDealt, seat, pass, card});
  if (++_dealt == 2 * passLength) _next = Step::DrawBoard;
}

void HoldemHand::DrawBoard() {
  for (int& card : _board) card = _nextCard++;
  Emit({HandEvent::Kind::BoardDrawn});
  NextTurn();
}

void HoldemHand::SetUpBettingRound(int startingSeat, const Money& askingBet) {
  _turn.SetUp(_seats, startingSeat, askingBet);
}

void HoldemHand::NextTurn() {
  Follow(_turn.Walk(_seats, [this](int seat) { Emit({HandEvent::Kind::AllInPassed, seat}); }));
}

void HoldemHand::Follow(BettingTurn::Next next) {
  switch (next) {
    case BettingTurn::Next::Ask:
      _next = Step::Decide;
      Emit({HandEvent::Kind::TurnStarted, _turn.Current()});
      return;
    case BettingTurn::Next::RoundOver: RoundOver(); return;
    case BettingTurn::Next::Win: _next = Step::Win; return;
  }
}

void HoldemHand::RoundOver() {
  switch (_round) {
    case BettingRound::PreFlop: _toDeal = {0, 1, 2}; break;
    case BettingRound::PreTurn: _toDeal = {3}; break;
    case BettingRound::PreRiver: _toDeal = {4}; break;
    case BettingRound::PreShowdown: _next = Step::Showdown; return;
  }
  _next = Step::CollectBets;
}

Money HoldemHand::AmountToCall(int seat) const {
  const Money toCall = CurrentAskingBet() - Seat(seat).bet;
  return toCall > 0 ? toCall : Money(0);
}

bool HoldemHand::CanCheck() const { return _next == Step::Decide && Seat(_turn.Current()).bet == CurrentAskingBet(); }

HoldemHand::Decision HoldemHand::CallDecision() const {
  return BettingTurn::Call(Seat(_turn.Current()), CurrentAskingBet());
}

HoldemHand::Decision HoldemHand::RaiseDecision(const Money& raise) const {
  return BettingTurn::RaiseBy(Seat(_turn.Current()), CurrentAskingBet(), raise);
}

bool HoldemHand::CanAct(const Decision& decision) const {
  if (_next != Step::Decide) return false;
  const HandSeat& seat = Seat(_turn.Current());
  const Money toCall = CurrentAskingBet() - seat.bet;
  if (decision.bet.IsNegative() || decision.bet > seat.wallet) return false;
  switch (decision.action) {
    case PlayAction::Fold: return decision.bet.IsZero();
    case PlayAction::Check: return decision.bet.IsZero() && !(toCall > 0);
    case PlayAction::Call: return decision.bet > 0 && decision.bet == toCall;
    case PlayAction::Raise: return decision.bet > toCall;
    case PlayAction::AllIn: return decision.bet == seat.wallet && seat.wallet > 0;
    default: return false;
  }
}

void HoldemHand::Act(const Decision& decision) {
  if (_next != Step::Decide) throw std::logic_error("No seat is asked to act.");
  if (!CanAct(decision)) throw std::invalid_argument("The seat may not make that move now.");
  ++_steps;
  _decisions.push_back(decision);
  HandSeat& seat = SeatAt(_turn.Current());
  // Never more than the wallet holds, so no wallet goes below zero.
  const Money stake = Money::Min(decision.bet, Money::Max(seat.wallet, 0));
  seat.bet += stake;
  seat.wallet -= stake;
  if (decision.raised) ++seat.raises;
  Apply(decision.action);
  Follow(_turn.After(_seats, seat.lastAction, [this](int passed) { Emit({HandEvent::Kind::AllInPassed, passed}); }));
}

void HoldemHand::TakeFromWallet(int seatIndex, const Money& chips) {
  HandSeat& seat = SeatAt(seatIndex);
  if (!seat.playing || chips.IsNegative() || chips > seat.wallet)
    throw std::invalid_argument("A playing seat pays only chips its wallet holds.");
  seat.wallet -= chips;
}

void HoldemHand::Apply(PlayAction action) {
  const int current = _turn.Current();
  HandSeat& seat = SeatAt(current);
  action = BettingTurn::Settled(action, seat.wallet);
  switch (action) {
    case PlayAction::Fold: seat.folded = true; break;
    case PlayAction::Check:
    case PlayAction::Call:
    case PlayAction::Raise:
    case PlayAction::AllIn: break;
    default: throw std::invalid_argument("A seat folds, checks, calls, raises or goes all in.");
  }
  seat.lastAction = action;
  _turn.Acted(action, seat.bet);
  _actions.push_back({current, _round, action, seat.bet});
  Emit({HandEvent::Kind::Acted, current, -1, -1, action, seat.bet});
  // Nobody is left to contest the pots: they are won now, before the table shows it.
  if (action == PlayAction::Fold && PlayersInTheHand() == 1 && !_pots.HasSidePots()) PayUncontestedWin();
}

void HoldemHand::PayUncontestedWin() {
  _pots.TakeBets(_seats);
  const int winner = SeatOrder::NextInTheHand(_seats, _button);
  const Money amount = _pots.TotalAmount();
  SeatAt(winner).wallet += amount;
  _pots.Empty();
  _uncontested = true;
  Emit({HandEvent::Kind::UncontestedWin, winner, -1, -1, PlayAction::None, amount});
}

void HoldemHand::CollectBets() {
  _pots.TakeBets(_seats);
  for (HandSeat& seat : _seats) {
    seat.bet = 0;
    seat.raises = 0;
  }
  Emit({HandEvent::Kind::BetsCollected, -1, -1, -1, PlayAction::None, _pots.TotalAmount()});
  _next = Step::DealBoardCard;
}

void HoldemHand::DealBoardCard() {
  const int index = _toDeal.front();
  _toDeal.erase(_toDeal.begin());
  ShowCard(index);
  if (!_toDeal.empty()) return;
  _round = static_cast<BettingRound>(static_cast<int>(_round) + 1);
  SetUpBettingRound(_button, 0);
  NextTurn();
}

void HoldemHand::ShowCard(int index) {
  _shown[static_cast<std::size_t>(index)] = true;
  _shownBoard.SetCard(index, &MutableCard(BoardCard(index)));
  Emit({HandEvent::Kind::BoardCardDealt, -1, index, BoardCard(index)});
}

void HoldemHand::Showdown() {
  _pots.TakeBets(_seats);
  Emit({HandEvent::Kind::BetsCollected, -1, -1, -1, PlayAction::None, _pots.TotalAmount()});
  PlainBoard board(&MutableCard(_board[0]), &MutableCard(_board[1]), &MutableCard(_board[2]), &MutableCard(_board[3]),
                   &MutableCard(_board[4]));
  std::array<HandPots::HoleCards, SeatOrder::SEAT_COUNT> holeCards{};
  for (int i = 0; i < SeatOrder::SEAT_COUNT; ++i)
    holeCards[static_cast<std::size_t>(i)] = {HoleCard(i, 0), HoleCard(i, 1)};
  _pots.Showdown(board, holeCards, _seats);
  Emit({HandEvent::Kind::PotsJudged});
  for (HandSeat& seat : _seats) seat.raises = 0;
  _next = Step::Ended;
  Emit({HandEvent::Kind::HandEnded});
}

// Fewer than two can act: a hand everybody else folded was paid at the fold; otherwise somebody
// is all in for a side pot, and the hands are judged and paid now, the board run out afterwards.
void HoldemHand::Win() {
  if (_uncontested) {
    for (HandSeat& seat : _seats) seat.raises = 0;
    _next = Step::Ended;
    Emit({HandEvent::Kind::HandEnded});
    return;
  }
  const BettingRound round = _round;
  _events.reserve(_events.size() + 4);
  Showdown();
  HandEvent ended = _events.back();
  _events.pop_back();
  for (int index : BoardRunOut(round)) ShowCard(index);
  _events.push_back(ended);
}

ICard* HoldemHand::HoleCard(int seat, int which) const {
  const int card = Seat(seat).holeCards.at(static_cast<std::size_t>(which));
  // The ranker reads cards through references it could write; it never does.
  return card == HandSeat::NO_CARD ? nullptr : const_cast<PlainCard*>(&Card(card));
}

int HoldemHand::RemainingPlayers() const { return BettingTurn::RemainingPlayers(_seats); }

int HoldemHand::PlayersInTheHand() const { return SeatOrder::PlayersInTheHand(_seats); }

Money HoldemHand::Chips() const {
  Money chips = _pots.TotalAmount();
  for (const HandSeat& seat : _seats) chips += seat.wallet + seat.bet;
  return chips;
}

}  // namespace Brimvale
