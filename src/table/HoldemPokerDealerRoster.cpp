// The table's dealer: who sits where, the dealer-button token and the blinds.
#include "engine/core/Random.h"
#include "localization/LocalizedStrings.h"
#include "players/IPlayer.h"
#include "table/BotStyle.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitSeconds;

// Fills the table and takes each hand from its roster to the blinds, as a chain of routines in
// which each starts the next after a pause. At first the human sits down, then SitRandomBotPlayer
// repeats itself until no seat is free and the button is placed. Between hands RemoveAndAddPlayers
// reviews the players before the shuffle. MoveDealButton leads to GetBlindBets, which leads to the
// deal.
float HoldemPokerDealer::WaitTimeToSitPlayer() const {
  return BASE_WAIT_TIME_TO_SEAT_BOT_PLAYER + Engine::Random::Range(0.f, ADDITIONAL_WAIT_TIME_TO_SEAT_BOT_PLAYER);
}

Routine HoldemPokerDealer::SitHumanPlayerInMainSeat() {
  co_await WaitSeconds{WAIT_TIME_TO_SEAT_HUMAN_PLAYER};
  _humanPlayer = _opening->SeatHuman(MAIN_SEAT_2);
  StartRoutine(SitRandomBotPlayer());
}

Routine HoldemPokerDealer::SitRandomBotPlayer() {
  co_await WaitSeconds{WaitTimeToSitPlayer()};
  // NextBotSeat also takes the seat out of _availableSeats, which is what lets the check below end
  // the chain.
  const int seat = NextBotSeat();
  _opening->SeatNewBot(seat, NextBotWallet(seat));
  if (!_availableSeats.empty()) {
    StartRoutine(SitRandomBotPlayer());
  } else {
    StartRoutine(PositionDealButtonInRandomSeat());
  }
}

Routine HoldemPokerDealer::RemoveAndAddPlayers() {
  // The wait is passed as a function, so that each call draws a new random pause.
  co_await _opening->ReviewPlayers(_humanPlayer.get(), _halfBlindAmount, NewBotWallet(),
                                   [this] { return WaitTimeToSitPlayer(); });
  ShowBotStyles();
  co_await NextFrame{};
  StartRoutine(ShuffleCards());
}

// Each bot's personality, at its seat while it has not acted and at the head of the hand's history.
void HoldemPokerDealer::ShowBotStyles() {
  for (int i = 0; i < SEAT_COUNT; ++i) {
    const IPlayer* player = GetPlayer(i);
    const std::optional<Personality::Style> style = player ? BotStyle::Of(*player) : std::nullopt;
    // An empty word is set too, so that a seat does not keep the word of an earlier player.
    GetSeat(i).SetStyleWord(style ? BotStyle::Word(*style) : std::string());
    if (style) handHistory.RecordStyle(i, *style);
  }
}

Routine HoldemPokerDealer::MoveDealButton() {
  co_await WaitSeconds{WAIT_TIME_TO_MOVE_DEAL_BUTTON};
  // The hand has to advance before Button() is read for the token's new seat.
  Advance();
  _currentSeatForDealButton = _hand->Button();
  GetSeat(_currentSeatForDealButton).AssignDealButton(*dealButton);
  StartRoutine(GetBlindBets());
}

// The order matters: each PostBlind advances the hand by one step, and the label and move passed
// in must match the blind that step posts.
Routine HoldemPokerDealer::GetBlindBets() {
  co_await WaitSeconds{WAIT_TIME_TO_GET_BLIND_BETS};
  PostBlind(LocalizedStrings::HALF_BLIND(), HandHistory::Move::SmallBlind);
  co_await WaitSeconds{WAIT_TIME_TO_GET_BLIND_BETS};
  PostBlind(LocalizedStrings::BLIND(), HandHistory::Move::BigBlind);
  StartRoutine(DealCardsToPlayers());
}

// The hand takes the blind (all the wallet when short); the seat shows "label amount".
void HoldemPokerDealer::PostBlind(const std::string& label, HandHistory::Move move) {
  std::optional<HandEvent> blind;
  HandKeeper::AsOne([&] {
    // Relies on this step returning at least one event, with the blind first.
    blind = Advance().front();
    _keeper.BlindPosted();
  });
  AfterKept();
  const HandEvent posted = *blind;
  Seat& seat = GetSeat(posted.seat);
  const IPlayer& player = *seat.Player();
  // The text comes from the bet really made: a wallet of 15 facing a blind of 20 shows 15.
  seat.SetAction(label + " " + player.CurrentBetText());
  seat.SetWallet(player.WalletText());
  handHistory.RecordBlind(posted.seat, move, player.CurrentBet());
}

}  // namespace Brimvale
