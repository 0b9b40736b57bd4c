#include "cards/Card.h"

#include <cmath>

#include "cards/IPeekDealer.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "localization/LocalizedStrings.h"
#include "presentation/Utility.h"

namespace Brimvale {

std::string Card::DisplayValue() const {
  std::string text(ToString(Suit()));
  text += '-';
  text += ToString(Rank());
  return text;
}

void Card::Flip() {
  _isFlipped = !_isFlipped;
  transform().RotateLocal({1, 0, 0}, 180);
}

void Card::SetDim(bool dim) {
  _dim = dim;
  if (backSpriteRenderer) backSpriteRenderer->color = dim ? backSpriteDarkerColor : backSpriteOriginalColor;
  if (frontSpriteRenderer) frontSpriteRenderer->color = dim ? frontSpriteDarkerColor : frontSpriteOriginalColor;
}

Engine::Color Card::Darker(Engine::Color color) {
  return {color.r * DARKER, color.g * DARKER, color.b * DARKER, color.a};
}

void Card::Start() {
  back = gameObject().FindChild(BACK);
  front = gameObject().FindChild(FRONT);
  backSpriteRenderer = back ? back->GetComponent<Engine::SpriteRenderer>() : nullptr;
  frontSpriteRenderer = front ? front->GetComponent<Engine::SpriteRenderer>() : nullptr;
  if (backSpriteRenderer) {
    backSpriteRenderer->sprite = backSprite;
    backSpriteOriginalColor = backSpriteRenderer->color;
    backSpriteDarkerColor = Darker(backSpriteOriginalColor);
  }
  if (frontSpriteRenderer) {
    frontSpriteRenderer->sprite = frontSprite;
    frontSpriteOriginalColor = frontSpriteRenderer->color;
    frontSpriteDarkerColor = Darker(frontSpriteOriginalColor);
  }
  objectCollider = gameObject().RefTo<Engine::BoxCollider>();
}

void Card::Update() {
  if (!Utility::ObjectWasTouchedByUser(objectCollider, TOUCH_DISTANCE)) return;
  // Only a dealt card lying face down hides anything worth paying for.
  std::string message;
  if (!_isFlipped && _hasBeenDealed) message = GenerateTouchMessage();
  if (!message.empty()) DisplayTouchMessage(message);
}

std::string Card::GenerateTouchMessage() {
  IPeekDealer* dealer = IPeekDealer::InOpenScreen();
  if (!dealer) return {};
  if (!dealer->HumanPlayerHasEnoughMoneyToSeeCard(false)) return LocalizedStrings::NOT_ENOUGH_FUNDS();
  Flip();
  return dealer->HumanPlayerPaysToSeeCard(false);
}

void Card::DisplayTouchMessage(const std::string& message) {
  IPeekDealer* dealer = IPeekDealer::InOpenScreen();
  if (!dealer) return;
  Engine::Vector3 position = transform().Position();
  if (const Engine::BoxCollider* collider = objectCollider.Get()) position.z += Utility::BoundsSize(*collider).z / 2;
  dealer->GenerateFloatingMessage(position, message);
}

void Card::CarryAlong(ICard* card, const Engine::Transform& place, Engine::Vector3 moved) {
  auto* onTable = dynamic_cast<Card*>(card);
  if (!onTable || onTable->gameObject().IsDestroyed()) return;
  Engine::Vector3 position = onTable->transform().Position();
  Engine::Vector3 before = place.Position() - moved;
  constexpr float LYING_ON = 0.01f;
  if (std::abs(position.x - before.x) > LYING_ON || std::abs(position.z - before.z) > LYING_ON) return;
  onTable->transform().SetPosition(position + moved);
}

}  // namespace Brimvale
