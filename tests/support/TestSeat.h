/*
 * Implements the seat interface in memory, so code that works with seats runs without a scene:
 * setters keep the values they are given, and the getters for the player, the cards and the
 * dimming hand them back. The player and the cards are borrowed pointers that this seat does not
 * delete, so their owner has to keep them alive while they are in use.
 */
#pragma once

#include <string>

#include "players/ISeat.h"

namespace Brimvale::Testing {

// A seat without a screen: holds the player, two hole cards and the last values written to it.
class TestSeat final : public ISeat {
 public:
  TestSeat() = default;
  TestSeat(ICard* first, ICard* second) : _firstCard(first), _secondCard(second) {}

  void SetAction(const std::string& text) override { _action = text; }
  void SetWallet(const std::string& text) override { _wallet = text; }
  void SetDim(bool dim) override { _dim = dim; }
  IPlayer* Player() const override { return _player; }
  void IncreasePlayerSize(float) override {}
  // Replaces whoever sat here before; a null player empties the seat again, since HasPlayer looks
  // at nothing but this pointer.
  void Sit(IPlayer* player) override { _player = player; }
  bool HasPlayer() const override { return _player != nullptr; }
  void AssignDealButton(Engine::GameObject&) override {}
  void SetFirstCard(ICard* card) override { _firstCard = card; }
  ICard* FirstCard() const override { return _firstCard; }
  void SetSecondCard(ICard* card) override { _secondCard = card; }
  ICard* SecondCard() const override { return _secondCard; }

  bool Dim() const { return _dim; }

 private:
  IPlayer* _player = nullptr;
  ICard* _firstCard = nullptr;
  ICard* _secondCard = nullptr;
  std::string _action;
  std::string _wallet;
  bool _dim = false;
};

}  // namespace Brimvale::Testing
