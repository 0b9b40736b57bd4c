#include "table/TurnLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

void TurnLight::Awake() { Out(); }

void TurnLight::Light(int seat) { Show(seat, false); }

void TurnLight::LightPlayersTurn(int seat) { Show(seat, true); }

void TurnLight::Out() {
  for (Engine::SpriteRenderer* light : lights) light->gameObject().SetActive(false);
  _lit.reset();
  _playersTurn = false;
}

void TurnLight::Show(int seat, bool playersTurn) {
  Out();
  Engine::SpriteRenderer& light = LightOf(seat);
  light.color = playersTurn ? PLAYER_COLOR : SEAT_COLOR;
  light.gameObject().SetActive(true);
  _lit = seat;
  _playersTurn = playersTurn;
}

Engine::SpriteRenderer& TurnLight::LightOf(int seat) const { return *lights.at(static_cast<std::size_t>(seat)); }

}  // namespace Brimvale
