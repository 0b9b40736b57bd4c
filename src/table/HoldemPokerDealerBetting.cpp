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
  CurrentAskingBet = currentAskingBet;
  CurrentBettingSeat = startingBettingSeat;
  StartingBettingSeat = SeatHasPlayingPlayer(startingBettingSeat)
                            ? startingBettingSeat
                            : PreviousSeatIndexWithPlayingPlayer(startingBettingSeat);
  AllowLastPlayerInBettingRoundToPlay = true;
  LastPlayerPlayed = false;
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

bool HoldemPokerDealer::LastPlayerInBettingRound() const {
  return StartingBettingSeat == CurrentBettingSeat || RemainingPlayingPlayers() < 2;
}

bool HoldemPokerDealer::PlayedAllIn(const IPlayer& player) {
  return player.PreviouslyPlayedAllIn() || player.LastPlayAction() == PlayAction::AllIn;
}

PlayAction HoldemPokerDealer::AskCurrentPlayer() {
  return GetPlayer(CurrentBettingSeat)->Play(GetBettingRound(), *communityCards, CurrentAskingBet, BlindAmount());
}

Routine HoldemPokerDealer::NextPlayerInBettingRound() {
  for (;;) {
    CurrentBettingSeat = NextSeatIndexWithPlayingPlayer(CurrentBettingSeat);
    if (!LastPlayerInBettingRound()) {
      IPlayer& player = *GetPlayer(CurrentBettingSeat);
      if (PlayedAllIn(player)) {
        GetSeat(CurrentBettingSeat).SetAction(LocalizedStrings::ALL_IN());
        continue;
      }
      co_await PlayerBeginTurnAnimation();
      if (!ApplyPlayerResponse(AskCurrentPlayer())) co_return;
      co_await PlayerEndTurnAnimation();
      continue;
    }
    if (RemainingPlayingPlayers() < 2) {
      StartRoutine(DoWinner());
      co_return;
    }
    if (!AllowLastPlayerInBettingRoundToPlay) {
      DealNextCommunityCards();  // the turn came back to the last raiser
      co_return;
    }
    IPlayer& closer = *GetPlayer(CurrentBettingSeat);
    if (PlayedAllIn(closer)) {
      GetSeat(CurrentBettingSeat).SetAction(LocalizedStrings::ALL_IN());
      DealNextCommunityCards();
      co_return;
    }
    co_await PlayerBeginTurnAnimation();
    PlayAction action = AskCurrentPlayer();
    if (!ApplyPlayerResponse(action)) co_return;
    co_await PlayerEndTurnAnimation();
    action = closer.LastPlayAction();
    if (action == PlayAction::Raise || action == PlayAction::AllIn) {
      LastPlayerPlayed = false;
      continue;  // once more round the table, to the new closing seat
    }
    if (RemainingPlayingPlayers() > 1) {
      DealNextCommunityCards();
    } else {
      StartRoutine(DoWinner());
    }
    co_return;
  }
}

bool HoldemPokerDealer::ApplyPlayerResponse(PlayAction action) {
  Seat& seat = GetSeat(CurrentBettingSeat);
  IPlayer& player = *seat.Player();
  // A call or raise that empties the wallet is an all in: the player is levelled
  // by the pots and never asked again this hand.
  if ((action == PlayAction::Call || action == PlayAction::Raise) && player.HasEmptyWallet())
    action = PlayAction::AllIn;
  player.SetLastPlayAction(action);
  seat.SetWallet(player.WalletText());
  bool result = true;
  auto raiseTo = [&] {
    CurrentAskingBet = player.CurrentBet();
    AllowLastPlayerInBettingRoundToPlay = false;
    StartingBettingSeat = CurrentBettingSeat;
  };
  auto withBet = [&](const std::string& label) {
    return player.CurrentBet() > Money(0) ? label + " " + player.CurrentBetText() : label;
  };
  switch (action) {
    case PlayAction::WaitForHumanResponse: result = false; break;
    case PlayAction::Fold:
      player.SetFolded(true);
      seat.SetAction(LocalizedStrings::FOLD());
      // Nobody is left to contest the pots: they are won now, before the table shows it.
      if (PlayersInTheHand() == 1 && !potManager.HasSidePots()) PayUncontestedWin();
      break;
    case PlayAction::Check: seat.SetAction(LocalizedStrings::CHECK()); break;
    case PlayAction::Call: seat.SetAction(LocalizedStrings::CALL() + " " + player.CurrentBetText()); break;
    case PlayAction::Raise:
      raiseTo();
      seat.SetAction(withBet(LocalizedStrings::RAISE()));
      break;
    case PlayAction::AllIn:
      if (player.CurrentBet() > CurrentAskingBet) raiseTo();
      seat.SetAction(withBet(LocalizedStrings::ALL_IN()));
      break;
    default: throw NotImplementedError("PlayAction", ToString(action));
  }
  PlayActionSound(action);
  handHistory.RecordAction(CurrentBettingSeat, action, player.CurrentBet());
  if (StartingBettingSeat == CurrentBettingSeat || RemainingPlayingPlayers() <= 1) {
    LastPlayerPlayed = true;
    LastPlayerAction = action;
  }
  return result;
}

PlayAction HoldemPokerDealer::DoPlayerCallOrAllIn(IPlayer& player) {
  if (player.Wallet() + player.CurrentBet() > CurrentAskingBet) {
    player.Bet(CurrentAskingBet - player.CurrentBet());
    return PlayAction::Call;
  }
  player.Bet(player.Wallet());
  return PlayAction::AllIn;
}

PlayAction HoldemPokerDealer::DoRaiseOrAllIn(IPlayer& player, const Money& raise) {
  Money total = (CurrentAskingBet - player.CurrentBet()) + raise;
  if (player.Wallet() > total) {
    player.Bet(total);
    return PlayAction::Raise;
  }
  player.Bet(player.Wallet());
  return PlayAction::AllIn;
}

Routine HoldemPokerDealer::FinishHumanPlayerTurn() {
  co_await PlayerEndTurnAnimation();
  if (!LastPlayerPlayed || LastPlayerAction == PlayAction::Raise || LastPlayerAction == PlayAction::AllIn) {
    LastPlayerPlayed = false;
    StartRoutine(NextPlayerInBettingRound());
  } else if (RemainingPlayingPlayers() < 2) {
    StartRoutine(DoWinner());
  } else {
    DealNextCommunityCards();
  }
}

// A computer player's seat lights as its turn begins; the player's lights with the betting buttons.
Routine HoldemPokerDealer::PlayerBeginTurnAnimation() {
  if (!IsHumanPlayer(GetPlayer(CurrentBettingSeat))) turnLight->Light(CurrentBettingSeat);
  float grown = SCALE_MIN;
  do {
    float step = Engine::Time::DeltaTime() * SCALE_SPEED * SCALE_DELTA;
    if (grown + step > SCALE_MAX) step = SCALE_MAX - grown;
    grown += step;
    GetSeat(CurrentBettingSeat).IncreasePlayerSize(step);
    co_await NextFrame{};
  } while (grown < SCALE_MAX);
}

Routine HoldemPokerDealer::PlayerEndTurnAnimation() {
  float grown = SCALE_MAX;
  do {
    float step = -(Engine::Time::DeltaTime() * SCALE_SPEED * SCALE_DELTA);
    if (grown + step <= SCALE_MIN) step = -grown;
    grown += step;
    GetSeat(CurrentBettingSeat).IncreasePlayerSize(step);
    co_await NextFrame{};
  } while (grown > SCALE_MIN);
  turnLight->Out();
}

}  // namespace Brimvale
