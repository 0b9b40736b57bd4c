#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Arrangement.h"
#include "layouts/LayoutKit.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

class CommunityCards;
class PokerDeck;
class PlayerFactory;
class Seat;

// The pieces both table screens (the real table and the tutorial) lay out
// alike: the felt, the seats, the board, the deck and the templates, grown lying down by the
// growth given (TableGrowth): the tutorial fits its table to its own camera instead.
class TableParts {
 public:
  explicit TableParts(LayoutKit& kit, float growthLyingDown = 1) : _kit(kit), _growth(growthLyingDown) {}

  // Where each seat's avatar sits on screen, in seat index order; seat 2 is the human's.
  static const std::array<Engine::Vector2, 5>& SeatCenters();
  // On a wide screen lying down the player's seat and bet sit this many points further right,
  // leaving the raise panel room for two thumb-high rows in the corner.
  static constexpr Engine::Vector2 WIDE_PLAYER_SHIFT{160, 0};
  // A table object that stays centred on its camera lying down (moved by wideShift points on a
  // wide screen) and stands at a point upright.
  static void PlaceOnTable(Engine::GameObject& object, Engine::Vector2 landscape, Engine::Anchored portrait,
                           float height, Engine::Vector2 wideShift = {});
  // Lying down, where a point of the 1280x720 table stands on this screen.
  static Engine::Anchored LyingDown(Engine::Vector2 landscape);
  // Lying down, how far a seat's bet stands from its place on the 1280x720 table: a side seat's
  // as far out as the board grows, the player's as far right as its plate and label grow.
  Engine::Vector2 BetShift(int seatIndex) const;
  // Upright, a point that keeps its place from the board as it lies on the landscape screen.
  static Engine::Anchored NearBoard(Engine::Vector2 landscape);
  // Upright on a phone, a side seat's point (given from the middle of a screen 720 points wide)
  // keeps its distance from its own edge, so that a wider screen spreads the side seats apart.
  static Engine::Anchored FromItsSide(Engine::Anchored fromMiddle);
  // A label of the seats and their bets raised to read on a small screen, in table units: up to a
  // size the seats of the narrowest phones still leave room for around them.
  static float SeatLabel(float characterSize);
  // How much further down a seat's plate reaches where its wallet's label is raised to read and
  // the plate grows with it, in points.
  static float PlateGrowthDown();
  // How much further to each side a seat's plate reaches where it grows with its label.
  static float PlateGrowthAcross();

  void Felt();
  std::array<Seat*, 5> Seats();
  // The board's five places; each carries a place component of type Place.
  template <typename Place>
  CommunityCards& Board();
  // The deck with a card template carrying a card component of type CardType.
  template <typename CardType>
  PokerDeck& Deck();
  PlayerFactory& Factory();
  Engine::GameObject& DealButton();
  Engine::WorldText& PotLabel();
  Engine::GameObject& FloatingTextTemplate();
  Engine::GameObject& MoneyTextTemplate();

 private:
  // Lying down, how much further the board reaches each way than on the 1280x720 table.
  float BoardGrowth() const;
  CommunityCards& BoardWith(void (*addPlace)(Engine::GameObject&, int));
  PokerDeck& DeckWith(void (*addCard)(Engine::GameObject&));
  LayoutKit& _kit;
  float _growth;
};

template <typename Place>
CommunityCards& TableParts::Board() {
  return BoardWith([](Engine::GameObject& place, int index) { place.AddComponent<Place>().CardPlace = index; });
}

template <typename CardType>
PokerDeck& TableParts::Deck() {
  return DeckWith([](Engine::GameObject& card) { card.AddComponent<CardType>(); });
}

}  // namespace Brimvale
