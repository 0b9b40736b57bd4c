#pragma once

#include <string>

#include "cardvalues/ICard.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Brimvale {

// A card on the table: two faces ("Front" and "Back" children), turned over by
// Flip and darkened by Dim. Touching it while it is dealt and face down pays to
// see it (a bot's hole card).
class Card : public Engine::ComponentOf<Card>, public ICard {
 public:
  static constexpr float DARKER = 0.5f;
  static constexpr float TOUCH_DISTANCE = 100;
  static constexpr const char* BACK = "Back";
  static constexpr const char* FRONT = "Front";

  // Set by the deck right after it makes the card.
  Engine::SpritePtr frontSprite;
  Engine::SpritePtr backSprite;
  // Found when the card starts.
  Engine::GameObject* back = nullptr;
  Engine::GameObject* front = nullptr;
  Engine::SpriteRenderer* backSpriteRenderer = nullptr;
  Engine::SpriteRenderer* frontSpriteRenderer = nullptr;
  Engine::Color backSpriteOriginalColor;
  Engine::Color frontSpriteOriginalColor;
  Engine::Color backSpriteDarkerColor;
  Engine::Color frontSpriteDarkerColor;
  Engine::Ref<Engine::BoxCollider> objectCollider;

  bool IsFlipped() const override { return _isFlipped; }
  // Only the flag: the card is not turned over.
  void SetIsFlipped(bool flipped) override { _isFlipped = flipped; }
  bool HasBeenDealed() const override { return _hasBeenDealed; }
  void SetHasBeenDealed(bool dealt) override { _hasBeenDealed = dealt; }
  std::string DisplayValue() const override;
  void Flip() override;
  void SetDim(bool dim) override;
  bool IsDimmed() const { return _dim; }

  // Peeking at a touched card: the text to float up from it (empty for nothing).
  virtual std::string GenerateTouchMessage();
  virtual void DisplayTouchMessage(const std::string& message);

  void Start() override;
  void Update() override;

  // When a place on the table moves (the screen turned), the card lying on it goes along; a
  // card elsewhere (back in the deck, on its way) stays.
  static void CarryAlong(ICard* card, const Engine::Transform& place, Engine::Vector3 moved);

 private:
  static Engine::Color Darker(Engine::Color color);

  bool _isFlipped = false;
  bool _hasBeenDealed = false;
  bool _dim = false;
};

}  // namespace Brimvale
