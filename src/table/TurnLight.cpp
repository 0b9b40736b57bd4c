#include "table/TurnLight.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

void TurnLight::Awake() { Out(); }

void TurnLight::Update() {
  if (!IsPlayersTurn()) return;
  // Measured in real time: a quicker game does not make the light breathe faster.
  const double phase = (Engine::Time::UnscaledNow() - _litSince) / BREATH_SECONDS * 2 * std::numbers::pi;
  const auto breath = static_cast<float>(0.5 - 0.5 * std::cos(phase));  // 0 when lit, 1 at the full breath
  Engine::SpriteRenderer& light = LightOf(*_lit);
  const float scale = 1 + BREATH_GROWTH * breath;
  light.gameObject().transform().localScale = {scale, scale, scale};
  light.color = PLAYER_COLOR;
  light.color.a = PLAYER_COLOR.a * (1 - BREATH_DIMMING * breath);
}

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
  light.gameObject().transform().localScale = {1, 1, 1};
  light.gameObject().SetActive(true);
  _lit = seat;
  _playersTurn = playersTurn;
  _litSince = Engine::Time::UnscaledNow();
}

Engine::SpriteRenderer& TurnLight::LightOf(int seat) const { return *lights.at(static_cast<std::size_t>(seat)); }

}  // namespace Brimvale
