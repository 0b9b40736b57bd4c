#include "cards/CommunityCards.h"

#include "cards/Card.h"
#include "engine/core/GameObject.h"

namespace Brimvale {

namespace {
Engine::Transform* TransformOf(Engine::GameObject* place) { return place ? &place->transform() : nullptr; }
}  // namespace

void CommunityCards::Awake() {
  Pocket1 = gameObject().FindChild(POCKET1);
  Pocket2 = gameObject().FindChild(POCKET2);
  Pocket3 = gameObject().FindChild(POCKET3);
  Pocket4 = gameObject().FindChild(POCKET4);
  Pocket5 = gameObject().FindChild(POCKET5);
  _pocket1Transform = TransformOf(Pocket1);
  _pocket2Transform = TransformOf(Pocket2);
  _pocket3Transform = TransformOf(Pocket3);
  _pocket4Transform = TransformOf(Pocket4);
  _pocket5Transform = TransformOf(Pocket5);
  _lastPosition = transform().Position();
}

void CommunityCards::Update() {
  Engine::Vector3 now = transform().Position();
  Engine::Vector3 moved = now - _lastPosition;
  _lastPosition = now;
  if (moved == Engine::Vector3{}) return;
  const std::pair<ICard*, Engine::Transform*> lying[] = {{_firstFlop, _pocket1Transform},
                                                         {_secondFlop, _pocket2Transform},
                                                         {_thirdFlop, _pocket3Transform},
                                                         {_turn, _pocket4Transform},
                                                         {_river, _pocket5Transform}};
  for (auto [card, place] : lying)
    if (place) Card::CarryAlong(card, *place, moved);
}

void CommunityCards::Place(ICard*& slot, const Engine::Transform* place, ICard* card) {
  slot = card;
  // Every table card lives on an object of the screen; value-only cards have nothing to move.
  auto* tableCard = dynamic_cast<Card*>(card);
  if (!tableCard || !place || tableCard->gameObject().IsDestroyed()) return;
  tableCard->transform().SetPosition(place->Position() + Engine::Vector3{0, CARD_DELTA_Y, 0});
}

}  // namespace Brimvale
