// The table's dealer: the betting round, the turn loop and the human's turn.
#include <stdexcept>

#include "cards/CommunityCards.h"
#include "engine/core/Time.h"
#include "errors/NotImplementedError.h"
#include "localization/LocalizedStrings.h"
#include "players/IPlayer.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"
#include "table/TurnLight.h"

namespace Brimvale {

using Engine::Money;
using Engine::NextFrame;
using Engine::Routine;

void HoldemPokerDealer::SetupBettingRound(int startingBettingSeat, const Money& currentAskingBet) {
  _turn.SetUp(TableSeats(), startingBettingSeat, currentAskingBet);
  CurrentAskingBet = _turn.AskingBet();
}

BettingRound HoldemPokerDealer::GetBettingRound() const {
  switch (dealerState) {
    case DealerState::PreFlopBetting: return BettingRound::PreFlop;
    case DealerState::PreTurnBetting: return BettingRound::PreTurn;
    case DealerState::PreRiverBetting: return BettingRound::PreRiver;
    case DealerState::PreShowdownBetting: return BettingRound::PreShowdown;
    default:
      throw std::logic_error("The following DealerState is currently not implemented for betting round: " +
                             std::string(ToString(dealerState)));
  }
}

PlayAction HoldemPokerDealer::AskCurrentPlayer() {
  // A hand dealt again: every seat, the player's too, does what it did before.
  if (const auto replayed = _keeper.ReplayedDecision()) {
    IPlayer& player = *GetPlayer(CurrentBettingSeat());
    player.Bet(replayed->bet);
    if (replayed->raised) player.SetRaises(player.Raises() + 1);
    return replayed->action;
  }
  return GetPlayer(CurrentBettingSeat())->Play(GetBettingRound(), *communityCards, CurrentAskingBet, BlindAmount());
}

BettingTurn::Next HoldemPokerDealer::WalkOn() {
  return _turn.Walk(TableSeats(), [this](int seat) { GetSeat(seat).SetAction(LocalizedStrings::ALL_IN()); });
}

BettingTurn::Next HoldemPokerDealer::AfterAction() {
  return _turn.After(TableSeats(), GetPlayer(CurrentBettingSeat())->LastPlayAction(),
                     [this](int seat) { GetSeat(seat).SetAction(LocalizedStrings::ALL_IN()); });
}

Routine HoldemPokerDealer::PlayBettingRound(BettingTurn::Next next) {
  for (;;) {
    if (next == BettingTurn::Next::RoundOver) {
      DealNextCommunityCards();
      co_return;
    }
    if (next == BettingTurn::Next::Win) {
      StartRoutine(DoWinner());
      co_return;
    }
    co_await PlayerBeginTurnAnimation();
    bool answered = false;
    HandKeeper::AsOne([&] { answered = ApplyPlayerResponse(AskCurrentPlayer()); });
    if (!answered) co_return;  // the human answers later, through the controls
    co_await PlayerEndTurnAnimation();
    co_await _keeper.UntilStored();
    next = AfterAction();
  }
}

bool HoldemPokerDealer::ApplyPlayerResponse(PlayAction action) {
  Seat& seat = GetSeat(CurrentBettingSeat());
  IPlayer& player = *seat.Player();
  action = BettingTurn::Settled(action, player.Wallet());
  player.SetLastPlayAction(action);
  _turn.Acted(action, player.CurrentBet());
  CurrentAskingBet = _turn.AskingBet();
  seat.SetWallet(player.WalletText());
  bool result = true;
  auto withBet = [&](const std::string& label) {
    return player.CurrentBet() > Money(0) ? label + " " + player.CurrentBetText() : label;
  };
  switch (action) {
    case PlayAction::WaitForHumanResponse: result = false; break;
    case PlayAction::Fold:
      player.SetFolded(true);
      seat.SetAction(LocalizedStrings::FOLD());
      // Nobody is left to contest the pots: they are won now, before the table shows it.
      if (SeatOrder::PlayersInTheHand(TableSeats()) == 1 && !potManager.HasSidePots()) PayUncontestedWin();
      break;
    case PlayAction::Check: seat.SetAction(LocalizedStrings::CHECK()); break;
    case PlayAction::Call: seat.SetAction(LocalizedStrings::CALL() + " " + player.CurrentBetText()); break;
    case PlayAction::Raise: seat.SetAction(withBet(LocalizedStrings::RAISE())); break;
    case PlayAction::AllIn: seat.SetAction(withBet(LocalizedStrings::ALL_IN())); break;
    default: throw NotImplementedError("PlayAction", ToString(action));
  }
  PlayActionSound(action);
  handHistory.RecordAction(CurrentBettingSeat(), action, player.CurrentBet());
  if (result) {
    _keeper.Acted(CurrentBettingSeat(), action, player.CurrentBet(), player.Raises());
    AfterKept();
  }
  return result;
}

namespace {

HandSeat ChipsOf(const IPlayer& player) {
  HandSeat seat;
  seat.wallet = player.Wallet();
  seat.bet = player.CurrentBet();
  return seat;
}

PlayAction Bet(IPlayer& player, const BetDecision& decision) {
  player.Bet(decision.bet);
  return decision.action;
}

}  // namespace

PlayAction HoldemPokerDealer::DoPlayerCallOrAllIn(IPlayer& player) {
  return Bet(player, BettingTurn::Call(ChipsOf(player), CurrentAskingBet));
}

PlayAction HoldemPokerDealer::DoRaiseOrAllIn(IPlayer& player, const Money& raise) {
  return Bet(player, BettingTurn::RaiseBy(ChipsOf(player), CurrentAskingBet, raise));
}

Routine HoldemPokerDealer::FinishHumanPlayerTurn() {
  co_await PlayerEndTurnAnimation();
  co_await _keeper.UntilStored();
  StartRoutine(PlayBettingRound(AfterAction()));
}

// A computer player's seat lights as its turn begins; the player's lights with the betting buttons.
Routine HoldemPokerDealer::PlayerBeginTurnAnimation() {
  if (!IsHumanPlayer(GetPlayer(CurrentBettingSeat()))) turnLight->Light(CurrentBettingSeat());
  float grown = SCALE_MIN;
  do {
    float step = Engine::Time::DeltaTime() * SCALE_SPEED * SCALE_DELTA;
    if (grown + step > SCALE_MAX) step = SCALE_MAX - grown;
    grown += step;
    GetSeat(CurrentBettingSeat()).IncreasePlayerSize(step);
    co_await NextFrame{};
  } while (grown < SCALE_MAX);
}

Routine HoldemPokerDealer::PlayerEndTurnAnimation() {
  float grown = SCALE_MAX;
  do {
    float step = -(Engine::Time::DeltaTime() * SCALE_SPEED * SCALE_DELTA);
    if (grown + step <= SCALE_MIN) step = -grown;
    grown += step;
    GetSeat(CurrentBettingSeat()).IncreasePlayerSize(step);
    co_await NextFrame{};
  } while (grown > SCALE_MIN);
  turnLight->Out();
}

}  // namespace Brimvale
