#include "cards/PokerDeck.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Brimvale {

namespace {
// The sheet lists the suits in this order, which is not the order of Suit.
constexpr Suit SHEET_SUIT_ORDER[] = {Suit::Spades, Suit::Diamonds, Suit::Hearts, Suit::Clubs};
constexpr const char* SHEET_SPECIAL_NAMES[] = {"Joker1", "Joker2", "Empty"};
constexpr float ANIMATION_TOLERANCE = 0.01f;

std::string FaceName(Suit suit, Rank rank) {
  std::string name(ToString(suit));
  name += '_';
  name += ToString(rank);
  return name;
}

bool FourColours() { return Quellory::Configuration::Settings::GetICardDeckSettings().IsFourColourDeck(); }
}  // namespace

const std::array<const char*, PokerDeck::MAX_DECK_CARDS>& PokerDeck::BackSpriteNames() {
  static const std::array<const char*, MAX_DECK_CARDS> names = {
      "Free1",  "Free2",    "Free3",    "Animal1",  "Animal2", "Animal3", "Birds1", "Birds2",
      "Birds3", "Flowers1", "Flowers2", "Flowers3", "Sports1", "Sports2", "Sports3"};
  return names;
}

void PokerDeck::Awake() {
  if (!cardTemplate || !cardTemplate->GetComponent<Card>())
    throw std::invalid_argument("The card template cannot be null and needs a Card.");
  std::int32_t skin = Quellory::Configuration::Settings::GetISettings().CurrentCardDeck();
  // A skin index edited outside the game falls back to the first design.
  if (skin < 0 || skin >= MAX_DECK_CARDS) skin = 0;
  backSpriteName = BackSpriteNames()[static_cast<std::size_t>(skin)];
  LoadSprites();

  Engine::Scene& scene = *gameObject().OwnerScene();
  std::size_t index = 0;
  for (Suit suit : ALL_SUITS) {
    for (Rank rank : ALL_RANKS) {
      Engine::GameObject& copy = scene.Instantiate(*cardTemplate, &gameObject());
      Card& card = *copy.GetComponent<Card>();
      card.SetSuit(suit);
      card.SetRank(rank);
      card.frontSprite = GetSpriteByName(FaceName(suit, rank));
      card.backSprite = GetSpriteByName(backSpriteName);
      copy.SetActive(true);
      _pokerDeck[index++] = &card;
    }
  }
  topDeckPosition = POKER_DECK_SIZE - 1;
}

void PokerDeck::Start() { ResetCardsPosition(); }

Engine::Vector3 PokerDeck::PileOrigin() const {
  return pilePlace ? pilePlace->transform().localPosition : Engine::Vector3{};
}

void PokerDeck::Update() {
  const Engine::Vector3 moved = PileOrigin() - _pileOrigin;
  if (moved == Engine::Vector3{}) return;
  _pileOrigin += moved;
  for (Card* card : _pokerDeck)
    if (!card->HasBeenDealed()) card->transform().localPosition += moved;
}

void PokerDeck::CreateSpriteNameConversionDictionary() {
  cardName.clear();
  int sheetIndex = 0;
  auto add = [&](std::string logicalName) {
    cardName[AssetNames::CARD_PREFIX + std::to_string(sheetIndex++)] = std::move(logicalName);
  };
  for (Suit suit : SHEET_SUIT_ORDER)
    for (Rank rank : ALL_RANKS) add(FaceName(suit, rank));
  for (const char* special : SHEET_SPECIAL_NAMES) add(special);
  for (const char* backName : BackSpriteNames()) add(backName);
}

std::string PokerDeck::FacePath(int sheetIndex) {
  return FourColours() ? AssetNames::FourColourCardImage(sheetIndex) : AssetNames::CardImage(sheetIndex);
}

void PokerDeck::LoadSprites() {
  CreateSpriteNameConversionDictionary();
  auto load = [this](const char* folder) {
    for (const Engine::SpritePtr& sprite : Engine::Resources::LoadAllSprites(folder)) {
      auto conversion = cardName.find(sprite->name);
      cardSprites[conversion != cardName.end() ? conversion->second : sprite->name] = sprite;
    }
  };
  load(CARDS_FOLDER);
  // The four-colour faces take the place of the sheet's; jokers, blank and backs stay.
  if (FourColours()) load(FOUR_COLOUR_FACES_FOLDER);
}

Engine::SpritePtr PokerDeck::GetSpriteByName(const std::string& name) const {
  auto found = cardSprites.find(name);
  return found != cardSprites.end() ? found->second : nullptr;
}

void PokerDeck::ResetCardsPosition() {
  _pileOrigin = PileOrigin();
  for (int i = 0; i < POKER_DECK_SIZE; ++i) {
    Card& card = CardAt(i);
    card.SetIsFlipped(false);
    card.SetHasBeenDealed(false);
    card.SetDim(false);
    card.transform().localPosition =
        _pileOrigin + Engine::Vector3{0, static_cast<float>(i) * CARD_SEPARATION_IN_DECK, 0};
    card.transform().SetLocalEulerAngles({90, 180, 0});  // face down
  }
}

void PokerDeck::Shuffle() {
  // A fresh generator per shuffle, seeded from the clock.
  Engine::SeededRandom random(static_cast<std::uint64_t>(Engine::TickCount::Milliseconds()));
  for (int j = POKER_DECK_SIZE - 1; j >= 1; --j) {
    int a = random.Range(0, j + 1);
    std::swap(_pokerDeck[static_cast<std::size_t>(j)], _pokerDeck[static_cast<std::size_t>(a)]);
  }
  topDeckPosition = POKER_DECK_SIZE - 1;
  ResetCardsPosition();
}

Card& PokerDeck::Deal() {
  if (topDeckPosition < 0) throw std::logic_error(EMPTY_DECK_MESSAGE);
  Card& card = CardAt(topDeckPosition);
  card.SetHasBeenDealed(true);
  --topDeckPosition;
  return card;
}

void PokerDeck::Arrange(const std::vector<PlainCard>& order) {
  if (order.size() != static_cast<std::size_t>(POKER_DECK_SIZE))
    throw std::invalid_argument("A deck is laid with all its cards.");
  for (std::size_t k = 0; k < order.size(); ++k) {
    // The k-th card dealt lies k cards below the top.
    const auto top = static_cast<std::size_t>(POKER_DECK_SIZE - 1) - k;
    auto found = std::find_if(_pokerDeck.begin(), _pokerDeck.begin() + static_cast<std::ptrdiff_t>(top) + 1,
                              [&](const Card* card) { return card->SuitAndRank() == order[k].SuitAndRank(); });
    if (found == _pokerDeck.begin() + static_cast<std::ptrdiff_t>(top) + 1)
      throw std::invalid_argument("A deck holds each card once.");
    std::iter_swap(found, _pokerDeck.begin() + static_cast<std::ptrdiff_t>(top));
  }
  topDeckPosition = POKER_DECK_SIZE - 1;
  ResetCardsPosition();
}

std::string PokerDeck::DisplayValue() const {
  std::string text;
  for (int i = 0; i < POKER_DECK_SIZE; ++i) {
    if (i > 0) text += ':';
    text += CardAt(i).DisplayValue();
  }
  return text;
}

void PokerDeck::ShuffleCardsAnimation() { StartRoutine(ShuffleAnimation()); }

Engine::Routine PokerDeck::ShuffleAnimation() {
  // The public fields are read afresh at every step: the dealers may change them.
  for (int time = 0; time < ShuffleTimes; ++time) {
    for (int direction : {+1, -1}) {
      float displacement = 0;
      while (std::abs(ShuffleTargetDisplacement - displacement) >= ANIMATION_TOLERANCE) {
        displacement = DisplaceDeck(ShuffleSpeed, ShuffleTargetDisplacement, displacement, direction);
        co_await Engine::NextFrame{};
      }
    }
  }
}

float PokerDeck::DisplaceDeck(float speed, float targetXDisplacement, float currentTargetXDisplacement, int direction) {
  float step = Engine::Time::DeltaTime() * speed;
  // The last step lands exactly on the target.
  if (targetXDisplacement - (step + currentTargetXDisplacement) < 0)
    step = targetXDisplacement - currentTargetXDisplacement;
  float shift = step * static_cast<float>(direction);
  for (int i = 0; i < POKER_DECK_SIZE_HALF; ++i) {
    CardAt(i).transform().localPosition.x += shift;
    CardAt(i + POKER_DECK_SIZE_HALF).transform().localPosition.x -= shift;
  }
  return currentTargetXDisplacement + step;
}

}  // namespace Brimvale
