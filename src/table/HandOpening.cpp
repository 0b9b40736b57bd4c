#include "table/HandOpening.h"

#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "cards/PokerDeck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "hand/BettingTurn.h"
#include "hand/SeatOrder.h"
#include "players/IPlayer.h"
#include "players/PlayerFactory.h"
#include "presentation/MoveTowards.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Money;
using Engine::Routine;
using Engine::WaitSeconds;

HandOpening::HandOpening(const SeatRing::Seats& seats, PokerDeck& deck, CommunityCards* board, PlayerFactory& factory)
    : _ring(seats), _deck(&deck), _board(board), _factory(&factory) {}

void HandOpening::ClearSeatLabels() {
  for (int i = 0; i < SeatRing::SEAT_COUNT; ++i) {
    _ring.GetSeat(i).SetAction("");
    _ring.GetSeat(i).SetWallet("");
  }
}

std::shared_ptr<IPlayer> HandOpening::SeatHuman(int seatIndex) {
  std::shared_ptr<IPlayer> human = _factory->HumanPlayer();
  Seat& seat = _ring.GetSeat(seatIndex);
  _seatedPlayers[static_cast<std::size_t>(seatIndex)] = human;
  seat.Sit(human.get());
  seat.SetWallet(human->WalletText());
  human->Sit(&seat);
  return human;
}

void HandOpening::SeatNewBot(int seatIndex, const Money& wallet) {
  std::shared_ptr<IPlayer> bot = _factory->GetRandomBotPlayer();
  bot->SetWallet(wallet);
  _broughtByBots += wallet;
  Seat& seat = _ring.GetSeat(seatIndex);
  _seatedPlayers[static_cast<std::size_t>(seatIndex)] = bot;
  seat.Sit(bot.get());
  seat.SetWallet(bot->WalletText());
  bot->Sit(&seat);
}

void HandOpening::Unseat(int seatIndex) {
  auto& leaving = _seatedPlayers[static_cast<std::size_t>(seatIndex)];
  _takenByBots += leaving->Wallet();
  _ring.GetSeat(seatIndex).Sit(nullptr);
  leaving.reset();
}

int HandOpening::TakeRandomSeat(std::vector<int>& availableSeats) {
  auto position = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(availableSeats.size())));
  int seatIndex = availableSeats[position];
  availableSeats.erase(availableSeats.begin() + static_cast<std::ptrdiff_t>(position));
  return seatIndex;
}

void HandOpening::ClearForNewHand() {
  for (int i = 0; i < SeatRing::SEAT_COUNT; ++i) {
    Seat& seat = _ring.GetSeat(i);
    seat.SetFirstCard(nullptr);
    seat.SetSecondCard(nullptr);
    seat.SetAction("");
    seat.SetWallet("");
    if (IPlayer* player = seat.Player()) {
      player->SetPreviouslyPlayedAllIn(false);
      player->SetLastPlayAction(PlayAction::None);
      player->SetIsPlaying(true);
      player->SetCurrentBet(0);
      player->SetFolded(false);
      seat.SetWallet(player->WalletText());
    }
  }
  _board->SetFirstFlop(nullptr);
  _board->SetSecondFlop(nullptr);
  _board->SetThirdFlop(nullptr);
  _board->SetTurn(nullptr);
  _board->SetRiver(nullptr);
}

Routine HandOpening::ReviewPlayers(const IPlayer* human, Money halfBlind, Money newBotWallet,
                                   std::function<float()> waitToSit) {
  for (int i = 0; i < SeatRing::SEAT_COUNT; ++i) {
    Seat& seat = _ring.GetSeat(i);
    IPlayer* player = seat.Player();
    if (!player) continue;
    if (player == human) {
      bool canPlay = player->Wallet() > Money(0);
      player->SetIsPlaying(canPlay);
      if (!canPlay) seat.SetDim(true);
    } else if (player->Wallet() < halfBlind) {
      Unseat(i);
      co_await WaitSeconds{waitToSit()};
      SeatNewBot(i, newBotWallet);
    }
  }
}

void HandOpening::ShuffleDeck() {
  _deck->Shuffle();
  AnimateShuffle();
}

void HandOpening::ShuffleDeckAs(const std::vector<PlainCard>& order) {
  _deck->Arrange(order);
  AnimateShuffle();
}

void HandOpening::AnimateShuffle() {
  _deck->ShuffleTimes = SHUFFLE_TIMES;
  _deck->ShuffleSpeed = SHUFFLE_SPEED;
  _deck->ShuffleCardsAnimation();
}

int HandOpening::MoveDealButton(int fromSeat, Engine::GameObject& dealButton) {
  int seat = _ring.NextSeatIndexWithPlayer(fromSeat);
  _ring.GetSeat(seat).AssignDealButton(dealButton);
  return seat;
}

void HandOpening::PostBlind(int seatIndex, const Money& blind, const std::string& label) {
  Seat& seat = _ring.GetSeat(seatIndex);
  IPlayer& player = *seat.Player();
  const BetDecision posted = BettingTurn::Blind(_ring.HandSeats()[static_cast<std::size_t>(seatIndex)], blind);
  player.Bet(posted.bet);
  if (posted.action == PlayAction::AllIn) player.SetLastPlayAction(PlayAction::AllIn);
  seat.SetAction(label + " " + player.CurrentBetText());
  seat.SetWallet(player.WalletText());
}

Routine HandOpening::DealHoleCards(int dealButtonSeat, const IPlayer* human, std::function<void()> playDealSound,
                                   float waitPerCard) {
  const std::vector<int> order = SeatOrder::DealOrder(_ring.HandSeats(), dealButtonSeat);
  for (bool firstPass : {true, false})
    for (int p : order) co_await DealHoleCard(p, firstPass, human, playDealSound, waitPerCard);
}

Routine HandOpening::DealHoleCard(int seatIndex, bool first, const IPlayer* human, std::function<void()> playDealSound,
                                  float waitPerCard) {
  Seat& seat = _ring.GetSeat(seatIndex);
  Card& card = _deck->Deal();
  bool humansCard = human && seat.Player() == human;
  // The human's own card is no peek: until it lies face up on its pocket a
  // touch on it must cost nothing, so it counts as dealt only once placed.
  if (humansCard) card.SetHasBeenDealed(false);
  SlideCard(card, first ? *seat.Pocket1 : *seat.Pocket2);
  playDealSound();
  co_await WaitSeconds{waitPerCard};
  if (first) {
    seat.SetFirstCard(&card);
  } else {
    seat.SetSecondCard(&card);
  }
  if (humansCard) {
    card.SetHasBeenDealed(true);
    card.Flip();
  }
}

void HandOpening::DrawHiddenBoard(HiddenBoard& hidden) {
  for (Card*& card : hidden) {
    card = &_deck->Deal();
    card->SetHasBeenDealed(false);
  }
}

void HandOpening::RevealCommunityCard(HiddenBoard& hidden, int index, bool cheated) {
  if (index < 0 || index >= MAX_COMMUNITY_CARDS) return;
  auto slot = static_cast<std::size_t>(index);
  ICommunityCards& board = *_board;
  if (Card* card = hidden[slot]) {
    board.SetCard(index, card);
    card->Flip();
    hidden[slot] = nullptr;
  }
  ICard* placed = index == 0   ? board.FirstFlop()
                  : index == 1 ? board.SecondFlop()
                  : index == 2 ? board.ThirdFlop()
                  : index == 3 ? board.Turn()
                               : board.River();
  if (placed) placed->SetDim(cheated);
}

void HandOpening::SlideCard(Card& card, Engine::GameObject& target) {
  if (auto* mover = card.gameObject().GetComponent<MoveTowards>()) mover->StarMovingTowardsTarget(target);
}

}  // namespace Brimvale
