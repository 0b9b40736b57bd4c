#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "table/SeatRing.h"

namespace Engine {
class SpriteRenderer;
}

namespace Brimvale {

// The light round the seat whose turn it is, moving from seat to seat with the turn and out
// while nobody is to act. The player's own turn lights brighter, in gold. It stands still:
// while the game waits for the player nothing moves, so a phone draws no frames and saves its battery.
class TurnLight : public Engine::ComponentOf<TurnLight> {
 public:
  static constexpr Engine::Color SEAT_COLOR{1.0f, 0.95f, 0.82f, 0.85f};
  static constexpr Engine::Color PLAYER_COLOR{1.0f, 0.8f, 0.2f, 1.0f};

  // Provided by the table screen's layout: one light under each seat's portrait, out until its turn.
  std::array<Engine::SpriteRenderer*, SeatRing::SEAT_COUNT> lights{};

  void Awake() override;

  // A computer player's turn at the seat.
  void Light(int seat);
  // The player's turn at the seat.
  void LightPlayersTurn(int seat);
  void Out();

  std::optional<int> LitSeat() const { return _lit; }
  bool IsPlayersTurn() const { return _lit && _playersTurn; }

 private:
  void Show(int seat, bool playersTurn);
  Engine::SpriteRenderer& LightOf(int seat) const;

  std::optional<int> _lit;
  bool _playersTurn = false;
};

}  // namespace Brimvale
