#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardvalues/PlainCard.h"
#include "engine/core/Routine.h"
#include "engine/money/Money.h"
#include "table/SeatRing.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

class Card;
class CommunityCards;
class IPlayer;
class PlayerFactory;
class PokerDeck;

// The opening of a hand as the table and the tutorial both run it: who sits
// where, the clean-up between hands, the shuffle, the dealer button, the
// blinds, the hole cards and the hidden board. Holds the players it seats.
class HandOpening {
 public:
  static constexpr int SHUFFLE_TIMES = 5;
  static constexpr float SHUFFLE_SPEED = 9;
  static constexpr int MAX_COMMUNITY_CARDS = 5;
  using HiddenBoard = std::array<Card*, MAX_COMMUNITY_CARDS>;

  HandOpening(const SeatRing::Seats& seats, PokerDeck& deck, CommunityCards* board, PlayerFactory& factory);

  const SeatRing& Ring() const { return _ring; }

  // Every seat's action and wallet labels emptied, as before anybody sits.
  void ClearSeatLabels();
  // The factory's human takes the seat; its wallet label shows the human's chips.
  std::shared_ptr<IPlayer> SeatHuman(int seatIndex);
  // A new computer player with this wallet takes the seat.
  void SeatNewBot(int seatIndex, const Engine::Money& wallet);
  // A uniformly random entry of the free seats, taken out of the list.
  static int TakeRandomSeat(std::vector<int>& availableSeats);

  // Hole cards and labels cleared, every seated player ready for a new hand, the board emptied.
  void ClearForNewHand();
  // A human without chips sits the hand out, dimmed; a computer player short of
  // the half blind leaves and, after waitToSit seconds, a fresh one takes the seat.
  Engine::Routine ReviewPlayers(const IPlayer* human, Engine::Money halfBlind, Engine::Money newBotWallet,
                                std::function<float()> waitToSit);

  // Every card back on the pile in a new order, and the pile's shuffle animation started.
  void ShuffleDeck();
  // The same, but in the order of a hand dealt before.
  void ShuffleDeckAs(const std::vector<PlainCard>& order);
  // The token moves to the next seat with a player after fromSeat; returns that seat.
  int MoveDealButton(int fromSeat, Engine::GameObject& dealButton);
  // The player bets the blind (all it has when that is less); the seat shows "label amount".
  void PostBlind(int seatIndex, const Engine::Money& blind, const std::string& label);

  // One card per pass to each playing seat in turn order from the seat after the
  // button, two passes; each card slides to its pocket (playDealSound as it
  // starts), and after waitPerCard lands there, face up for the human.
  Engine::Routine DealHoleCards(int dealButtonSeat, const IPlayer* human, std::function<void()> playDealSound,
                                float waitPerCard);
  // The next card of the pile to the seat's first or second pocket, as DealHoleCards deals each.
  Engine::Routine DealHoleCard(int seatIndex, bool first, const IPlayer* human, std::function<void()> playDealSound,
                               float waitPerCard);
  // The next five cards become the hand's board, still on the pile and not dealt.
  void DrawHiddenBoard(HiddenBoard& hidden);
  // A hidden card goes face up onto its place and leaves the hidden board; the
  // card on that place is dimmed when cheated, undimmed otherwise.
  void RevealCommunityCard(HiddenBoard& hidden, int index, bool cheated);
  static void SlideCard(Card& card, Engine::GameObject& target);

  // Chips that came to the table with new computer players and left with those who went.
  const Engine::Money& BroughtByBots() const { return _broughtByBots; }
  const Engine::Money& TakenByBots() const { return _takenByBots; }

 private:
  void Unseat(int seatIndex);
  void AnimateShuffle();

  SeatRing _ring;
  PokerDeck* _deck;
  CommunityCards* _board;
  PlayerFactory* _factory;
  std::array<std::shared_ptr<IPlayer>, SeatRing::SEAT_COUNT> _seatedPlayers;
  Engine::Money _broughtByBots;
  Engine::Money _takenByBots;
};

}  // namespace Brimvale
