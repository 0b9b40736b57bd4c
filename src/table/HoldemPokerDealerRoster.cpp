// The table's dealer: who sits where, the dealer-button token and the blinds.
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "localization/LocalizedStrings.h"
#include "players/IPlayer.h"
#include "players/PlayerFactory.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Money;
using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitSeconds;

float HoldemPokerDealer::WaitTimeToSitPlayer() const {
  return BASE_WAIT_TIME_TO_SEAT_BOT_PLAYER + Engine::Random::Range(0.f, ADDITIONAL_WAIT_TIME_TO_SEAT_BOT_PLAYER);
}

Routine HoldemPokerDealer::SitHumanPlayerInMainSeat() {
  co_await WaitSeconds{WAIT_TIME_TO_SEAT_HUMAN_PLAYER};
  _humanPlayer = playerFactory->HumanPlayer();
  Seat& seat = GetSeat(MAIN_SEAT_2);
  _seatedPlayers[MAIN_SEAT_2] = _humanPlayer;
  seat.Sit(_humanPlayer.get());
  seat.SetWallet(_humanPlayer->WalletText());
  _humanPlayer->Sit(&seat);
  StartRoutine(SitRandomBotPlayer());
}

Routine HoldemPokerDealer::SitRandomBotPlayer() {
  co_await WaitSeconds{WaitTimeToSitPlayer()};
  auto position = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_availableSeats.size())));
  int seatIndex = _availableSeats[position];
  _availableSeats.erase(_availableSeats.begin() + static_cast<std::ptrdiff_t>(position));
  GenerateAndSitBotPlayer(seatIndex);
  if (!_availableSeats.empty()) {
    StartRoutine(SitRandomBotPlayer());
  } else {
    StartRoutine(PositionDealButtonInRandomSeat());
  }
}

void HoldemPokerDealer::GenerateAndSitBotPlayer(int seatIndex) {
  std::shared_ptr<IPlayer> bot = playerFactory->GetRandomBotPlayer();
  Money wallet = _halfBlindAmount * Money(WALLET_MULTIPLIER);
  bot->SetWallet(wallet);
  _flows.broughtByBots += wallet;
  Seat& seat = GetSeat(seatIndex);
  _seatedPlayers[static_cast<std::size_t>(seatIndex)] = bot;
  seat.Sit(bot.get());
  seat.SetWallet(bot->WalletText());
  bot->Sit(&seat);
}

void HoldemPokerDealer::LeaveSeat(int seatIndex) {
  auto& leaving = _seatedPlayers[static_cast<std::size_t>(seatIndex)];
  _flows.takenByBots += leaving->Wallet();
  GetSeat(seatIndex).Sit(nullptr);
  leaving.reset();
}

Routine HoldemPokerDealer::RemoveAndAddPlayers() {
  for (int i = 0; i < SEAT_COUNT; ++i) {
    Seat& seat = GetSeat(i);
    IPlayer* player = seat.Player();
    if (!player) continue;
    if (IsHumanPlayer(player)) {
      bool canPlay = player->Wallet() > Money(0);
      player->SetIsPlaying(canPlay);
      if (!canPlay) seat.SetDim(true);
    } else if (player->Wallet() < _halfBlindAmount) {
      LeaveSeat(i);
      co_await WaitSeconds{WaitTimeToSitPlayer()};
      GenerateAndSitBotPlayer(i);
    }
  }
  co_await NextFrame{};
  StartRoutine(ShuffleCards());
}

Routine HoldemPokerDealer::MoveDealButton() {
  co_await WaitSeconds{WAIT_TIME_TO_MOVE_DEAL_BUTTON};
  _currentSeatForDealButton = NextSeatIndexWithPlayer(_currentSeatForDealButton);
  GetSeat(_currentSeatForDealButton).AssignDealButton(*dealButton);
  StartRoutine(GetBlindBets());
}

void HoldemPokerDealer::PostBlind(int seatIndex, const Money& blind, const std::string& label) {
  Seat& seat = GetSeat(seatIndex);
  IPlayer& player = *seat.Player();
  // A blind the wallet cannot cover takes the whole wallet and leaves the player all in.
  bool shortBlind = player.Wallet() <= blind;
  player.Bet(Money::Min(blind, player.Wallet()));
  if (shortBlind) player.SetLastPlayAction(PlayAction::AllIn);
  seat.SetAction(label + " " + player.CurrentBetText());
  seat.SetWallet(player.WalletText());
}

Routine HoldemPokerDealer::GetBlindBets() {
  co_await WaitSeconds{WAIT_TIME_TO_GET_BLIND_BETS};
  int smallBlindSeat = NextSeatIndexWithPlayer(_currentSeatForDealButton);
  PostBlind(smallBlindSeat, _halfBlindAmount, LocalizedStrings::HALF_BLIND());
  co_await WaitSeconds{WAIT_TIME_TO_GET_BLIND_BETS};
  int bigBlindSeat = NextSeatIndexWithPlayer(smallBlindSeat);
  PostBlind(bigBlindSeat, BlindAmount(), LocalizedStrings::BLIND());
  SetupBettingRound(bigBlindSeat, BlindAmount());
  StartRoutine(DealCardsToPlayers());
}

}  // namespace Brimvale
