// The table's dealer: the betting round as the hand walks it, each seat's action handed to the hand, and the
// turn's animation.
#include <algorithm>
#include <utility>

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

PlayAction HoldemPokerDealer::AskCurrentPlayer() {
  // A hand dealt again: every seat, the player's too, does what it did before.
  if (const auto replayed = _keeper.ReplayedDecision()) {
    IPlayer& player = *GetPlayer(_shownTurn);
    player.Bet(replayed->bet);
    if (replayed->raised) player.SetRaises(player.Raises() + 1);
    return replayed->action;
  }
  return GetPlayer(_shownTurn)->Play(_hand->Round(), *communityCards, CurrentAskingBet(), BlindAmount());
}

void HoldemPokerDealer::ShowTurnEvents(const std::vector<HandEvent>& events) {
  for (const HandEvent& event : events) {
    if (event.kind == HandEvent::Kind::AllInPassed) GetSeat(event.seat).SetAction(LocalizedStrings::ALL_IN());
    if (event.kind == HandEvent::Kind::TurnStarted) _shownTurn = event.seat;
  }
}

Routine HoldemPokerDealer::PlayBettingRound() {
  while (_hand->NextStep() == HoldemHand::Step::Decide) {
    co_await PlayerBeginTurnAnimation();
    IPlayer& player = *GetPlayer(_shownTurn);
    const HandSeat before = _hand->Seat(_shownTurn);
    const PlayAction action = AskCurrentPlayer();
    if (action == PlayAction::WaitForHumanResponse) {
      // The human answers later, through the controls.
      player.SetLastPlayAction(action);
      GetSeat(_shownTurn).SetWallet(player.WalletText());
      co_return;
    }
    TakeAction(DecisionOf(before, player, action));
    co_await PlayerEndTurnAnimation();
    co_await _keeper.UntilStored();
    ShowTurnEvents(std::exchange(_eventsAfterTurn, {}));
  }
  ShowNextStreet();
}

// A computer player moves its own chips as it decides; the hand takes the same move. A call or
// raise that empties the wallet is all in.
HoldemHand::Decision HoldemPokerDealer::DecisionOf(const HandSeat& before, const IPlayer& after,
                                                   PlayAction action) const {
  const Money moved = after.CurrentBet() - before.bet;
  if ((action == PlayAction::Call || action == PlayAction::Raise) && after.HasEmptyWallet()) action = PlayAction::AllIn;
  return {action, moved, after.Raises() > before.raises};
}

void HoldemPokerDealer::TakeAction(const HoldemHand::Decision& decision) {
  const int seatIndex = _shownTurn;
  CollectedBets lastBets = BetsToCollect();
  std::vector<HandEvent> events;
  // The action's chips, its pots paid when it ends the hand, and the kept hand, written as one.
  HandKeeper::AsOne([&] {
    _hand->Act(decision);
    events = _hand->TakeEvents();
    const auto win = std::find_if(events.begin(), events.end(),
                                  [](const HandEvent& event) { return event.kind == HandEvent::Kind::UncontestedWin; });
    if (win != events.end()) {
      PayUncontestedWin(win->seat, win->amount, std::move(lastBets));
    } else {
      FollowHand();
    }
    _keeper.Acted(seatIndex, decision);
  });
  AfterKept();
  Seat& seat = GetSeat(seatIndex);
  IPlayer& player = *seat.Player();
  const PlayAction action = player.LastPlayAction();
  seat.SetWallet(player.WalletText());
  auto withBet = [&](const std::string& label) {
    return player.CurrentBet() > Money(0) ? label + " " + player.CurrentBetText() : label;
  };
  switch (action) {
    case PlayAction::Fold: seat.SetAction(LocalizedStrings::FOLD()); break;
    case PlayAction::Check: seat.SetAction(LocalizedStrings::CHECK()); break;
    case PlayAction::Call: seat.SetAction(LocalizedStrings::CALL() + " " + player.CurrentBetText()); break;
    case PlayAction::Raise: seat.SetAction(withBet(LocalizedStrings::RAISE())); break;
    case PlayAction::AllIn: seat.SetAction(withBet(LocalizedStrings::ALL_IN())); break;
    default: throw NotImplementedError("PlayAction", ToString(action));
  }
  PlayActionSound(action);
  handHistory.RecordAction(seatIndex, action, player.CurrentBet());
  _eventsAfterTurn = std::move(events);
}

Routine HoldemPokerDealer::FinishHumanPlayerTurn() {
  co_await PlayerEndTurnAnimation();
  co_await _keeper.UntilStored();
  ShowTurnEvents(std::exchange(_eventsAfterTurn, {}));
  StartRoutine(PlayBettingRound());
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
