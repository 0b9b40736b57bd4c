#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/AssetNames.h"
#include "cards/Card.h"
#include "cards/IPokerDeck.h"
#include "cardvalues/PlainCard.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

// The table's one deck of 52 table cards, made from a card template with faces
// from the "Textures/Cards" sheet and backs in the player's chosen design. It
// shuffles, deals from the top of its pile and plays a shuffle animation in
// which the two halves of the pile slide apart and back.
class PokerDeck : public Engine::ComponentOf<PokerDeck>, public IPokerDeck {
 public:
  static constexpr int POKER_DECK_SIZE = 52;
  static constexpr int POKER_DECK_SIZE_HALF = 26;
  // Height step between neighbouring cards of the pile.
  static constexpr float CARD_SEPARATION_IN_DECK = 0.01f;
  static constexpr int MAX_DECK_CARDS = 15;
  static constexpr const char* CARDS_FOLDER = AssetNames::CARDS_FOLDER;
  // The 52 faces again, named as in the sheet, in four colours.
  static constexpr const char* FOUR_COLOUR_FACES_FOLDER = AssetNames::FOUR_COLOUR_CARDS_FOLDER;
  static constexpr const char* EMPTY_DECK_MESSAGE = "Deck has not more cards to deal.";

  // Copied to make each card: a Card with "Front" and "Back" faces; kept inactive by the screen.
  Engine::GameObject* cardTemplate = nullptr;
  std::string backSpriteName;
  // The shuffle animation: local units per second, split-and-join movements,
  // and how far each half of the pile slides sideways.
  float ShuffleSpeed = 4;
  std::int32_t ShuffleTimes = 3;
  float ShuffleTargetDisplacement = 2;
  // Sheet image name → logical image name ("Cards_0" → "Spades_Ace").
  std::map<std::string, std::string> cardName;
  // Every image of the sheet by logical name (or its own name when it has none).
  std::map<std::string, Engine::SpritePtr> cardSprites;
  // Where the undealt pile lies: a child of the deck that the layout may move (when the screen
  // turns). The pile goes with it; every dealt card stays where it was dealt. Without one the
  // pile lies at the deck's own origin.
  Engine::GameObject* pilePlace = nullptr;
  // Index of the next card to deal; -1 once the deck is empty.
  int topDeckPosition = POKER_DECK_SIZE - 1;

  // Makes the 52 cards in suit order, ace to king within each suit.
  void Awake() override;
  void Start() override;
  void Update() override;

  void Shuffle() override;
  Card& Deal() override;
  // The whole pile again, laid so that it deals these cards in this order (a hand dealt again).
  // Throws std::invalid_argument unless they are the 52 cards, each once.
  void Arrange(const std::vector<PlainCard>& order);
  bool CanDeal() const override { return topDeckPosition >= 0; }
  // Starts the animation and returns at once; it moves cards but keeps their order.
  void ShuffleCardsAnimation();
  // The 52 display values from the bottom of the pile up, joined by ":".
  std::string DisplayValue() const;

  // Every card back on the pile: face down, not dealt, not dimmed.
  void ResetCardsPosition();
  // Slides the two halves of the pile one frame's step apart (direction +1) or
  // back (-1), never past the target; returns the displacement reached.
  float DisplaceDeck(float speed, float targetXDisplacement, float currentTargetXDisplacement, int direction);

  // The card at a pile index, 0 the bottom and 51 the top.
  Card& CardAt(int index) const { return *_pokerDeck.at(static_cast<std::size_t>(index)); }
  Engine::SpritePtr GetSpriteByName(const std::string& name) const;
  // The sheet image "Cards_N" of a face (0 to 51) in the colours the player chose.
  static std::string FacePath(int sheetIndex);

 private:
  static const std::array<const char*, MAX_DECK_CARDS>& BackSpriteNames();
  void CreateSpriteNameConversionDictionary();
  void LoadSprites();
  Engine::Routine ShuffleAnimation();
  Engine::Vector3 PileOrigin() const;

  std::array<Card*, POKER_DECK_SIZE> _pokerDeck{};
  Engine::Vector3 _pileOrigin;  // where the pile was last laid, in the deck's space
};

}  // namespace Brimvale
