#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "configuration/Settings.h"
#include "engine/core/Scene.h"

namespace Brimvale::Testing {
namespace {

// Suit by suit in suit order, ace to king within each suit.
std::string CreationOrder() {
  std::string text;
  for (Suit suit : ALL_SUITS) {
    for (Rank rank : ALL_RANKS) {
      if (!text.empty()) text += ':';
      text.append(ToString(suit)).append("-").append(ToString(rank));
    }
  }
  return text;
}

// Deals the whole deck and returns the display values in the order they came.
std::vector<std::string> DealAll(PokerDeck& deck) {
  std::vector<std::string> dealt;
  while (deck.CanDeal()) dealt.push_back(deck.Deal().DisplayValue());
  return dealt;
}

using PokerDeckTest = CardTableTest;

TEST_F(PokerDeckTest, ANewDeckDealsEveryCardInReverseCreationOrderThenRefuses) {
  PokerDeck& deck = *Open().deck;
  ASSERT_EQ(deck.DisplayValue(), CreationOrder());
  EXPECT_EQ(deck.CardAt(13).DisplayValue(), "Hearts-Ace");
  EXPECT_EQ(deck.CardAt(26).DisplayValue(), "Diamonds-Ace");

  std::vector<std::string> dealt = DealAll(deck);
  ASSERT_EQ(dealt.size(), 52u);
  EXPECT_EQ(dealt.front(), "Clubs-King");
  EXPECT_EQ(dealt[1], "Clubs-Queen");
  EXPECT_EQ(dealt[13], "Diamonds-King");
  EXPECT_EQ(dealt.back(), "Spades-Ace");
  EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 52u);
  EXPECT_EQ(deck.topDeckPosition, -1);

  try {
    deck.Deal();
    FAIL() << "an empty deck dealt a card";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Deck has not more cards to deal.");
  }
  EXPECT_EQ(deck.topDeckPosition, -1);
  EXPECT_FALSE(deck.CanDeal());
}

TEST_F(PokerDeckTest, EachShuffleGivesANewOrderOfTheSame52Cards) {
  PokerDeck& deck = *Open().deck;
  std::string created = deck.DisplayValue();
  deck.Shuffle();
  std::string first = deck.DisplayValue();
  UseShuffleSeed(2);
  deck.Shuffle();
  std::string second = deck.DisplayValue();
  EXPECT_NE(first, created);
  EXPECT_NE(second, first);

  std::vector<std::string> dealt = DealAll(deck);
  EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 52u);
  EXPECT_FALSE(deck.CanDeal());

  // The order comes from the clock seed alone: the same tick count shuffles the same way.
  UseShuffleSeed(1);
  Open().deck->Shuffle();
  EXPECT_EQ(_table.deck->DisplayValue(), first);
}

TEST_F(PokerDeckTest, ShuffleGathersDealtTurnedAndDimmedCardsBackIntoAFaceDownPile) {
  PokerDeck& deck = *Open().deck;
  for (int i = 0; i < 7; ++i) {
    Card& card = DealToSeat({4, 0, -3});
    card.Flip();
    card.SetDim(true);
  }
  deck.Shuffle();

  EXPECT_EQ(deck.topDeckPosition, 51);
  for (int i = 0; i < 52; ++i) {
    const Card& card = deck.CardAt(i);
    SCOPED_TRACE(card.DisplayValue());
    EXPECT_FALSE(card.IsFlipped());
    EXPECT_FALSE(card.HasBeenDealed());
    EXPECT_EQ(card.frontSpriteRenderer->color, FRONT_TINT);
    EXPECT_EQ(card.backSpriteRenderer->color, BACK_TINT);
    Engine::Vector3 local = card.transform().localPosition;
    EXPECT_FLOAT_EQ(local.x, 0);
    EXPECT_NEAR(local.y, 0.01f * static_cast<float>(i), 1e-5f);
    EXPECT_FLOAT_EQ(local.z, 0);
    EXPECT_TRUE(
        Engine::Quaternion::SameRotation(card.transform().localRotation, Engine::Quaternion::Euler(90, 180, 0)));
  }
  EXPECT_EQ(DealAll(deck).size(), 52u);
}

// The layout moves the pile's place when the screen turns: the pile goes with it, a dealt card stays.
TEST_F(PokerDeckTest, ThePileFollowsItsPlaceAndTheDealtCardsStay) {
  PokerDeck& deck = *Open().deck;
  Engine::GameObject& pile = _app.app.CurrentScene()->CreateObject("Pile", &deck.gameObject());
  deck.pilePlace = &pile;
  pile.transform().localPosition = {-2, 0, 1};
  deck.Shuffle();
  EXPECT_FLOAT_EQ(deck.CardAt(0).transform().localPosition.x, -2) << "the pile laid on its place";
  Card& dealt = DealToSeat({4, 0, -3});
  const Engine::Vector3 dealtAt = dealt.transform().Position();

  pile.transform().localPosition = {1, 0, 2};
  _app.app.RunFrames(1);
  EXPECT_EQ(dealt.transform().Position(), dealtAt);
  for (int i = 0; i < deck.topDeckPosition; ++i) {
    const Engine::Vector3 local = deck.CardAt(i).transform().localPosition;
    EXPECT_FLOAT_EQ(local.x, 1);
    EXPECT_NEAR(local.y, 0.01f * static_cast<float>(i), 1e-5f);
    EXPECT_FLOAT_EQ(local.z, 2);
  }
}

TEST_F(PokerDeckTest, FacesComeFromTheSheetByNameAndBacksFromTheChosenSkin) {
  struct Case {
    int skin;
    const char* backName;
    const char* backImage;
  };
  for (Case c : {Case{0, "Free1", "Cards_55"}, Case{4, "Animal2", "Cards_59"}, Case{14, "Sports3", "Cards_69"}}) {
    SCOPED_TRACE(c.skin);
    Quellory::Configuration::Settings::GetISettings().SetCurrentCardDeck(c.skin);
    PokerDeck& deck = *Open().deck;
    EXPECT_EQ(deck.backSpriteName, c.backName);
    for (int i = 0; i < 52; ++i) {
      ASSERT_TRUE(deck.CardAt(i).backSprite);
      EXPECT_EQ(deck.CardAt(i).backSprite->name, c.backImage);
      EXPECT_EQ(deck.CardAt(i).backSpriteRenderer->sprite, deck.CardAt(i).backSprite);
    }
  }
  // The sheet runs Spades, Diamonds, Hearts, Clubs; the deck runs Spades, Hearts, Diamonds, Clubs.
  PokerDeck& deck = *_table.deck;
  struct Face {
    int pileIndex;
    const char* image;
  };
  for (Face f :
       {Face{0, "Cards_0"}, Face{9, "Cards_9"}, Face{22, "Cards_35"}, Face{26, "Cards_13"}, Face{51, "Cards_51"}}) {
    const Card& card = deck.CardAt(f.pileIndex);
    SCOPED_TRACE(card.DisplayValue());
    ASSERT_TRUE(card.frontSprite);
    EXPECT_EQ(card.frontSprite->name, f.image);
    EXPECT_EQ(card.frontSpriteRenderer->sprite, card.frontSprite);
  }
  EXPECT_EQ(deck.cardName.size(), 70u);
  EXPECT_EQ(deck.cardSprites.size(), 70u);
  EXPECT_EQ(deck.GetSpriteByName("Joker2")->name, "Cards_53");
  EXPECT_EQ(deck.GetSpriteByName("Empty")->name, "Cards_54");
}

TEST_F(PokerDeckTest, TheFourColourChoiceSwapsTheFacesAndKeepsTheBacks) {
  _resources.AddFourColourFaces();
  for (bool fourColours : {false, true}) {
    SCOPED_TRACE(fourColours);
    Quellory::Configuration::Settings::GetICardDeckSettings().SetIsFourColourDeck(fourColours);
    PokerDeck& deck = *Open().deck;
    for (int i = 0; i < 52; ++i) {
      EXPECT_EQ(deck.CardAt(i).frontSprite->width, fourColours ? 2 : 1) << deck.CardAt(i).DisplayValue();
      EXPECT_EQ(deck.CardAt(i).backSprite->width, 1);
    }
    EXPECT_EQ(deck.GetSpriteByName("Joker1")->width, 1);
    EXPECT_EQ(PokerDeck::FacePath(17), fourColours ? "Textures/CardsFourColour/Cards_17" : "Textures/Cards/Cards_17");
  }
}

TEST_F(PokerDeckTest, AMissingImageLeavesOnlyThatFaceBlank) {
  _resources.RemoveImage("Cards_35");  // Hearts_Ten
  PokerDeck& deck = *Open().deck;
  EXPECT_EQ(deck.CardAt(22).DisplayValue(), "Hearts-Ten");
  EXPECT_FALSE(deck.CardAt(22).frontSprite);
  EXPECT_FALSE(deck.GetSpriteByName("Hearts_Ten"));
  EXPECT_TRUE(deck.CardAt(21).frontSprite);
  EXPECT_TRUE(deck.CardAt(22).backSprite);
}

TEST_F(PokerDeckTest, TheShuffleAnimationSlidesTheHalvesApartAndBackWithoutReordering) {
  PokerDeck& deck = *Open().deck;
  Engine::Scene& scene = *_app.app.CurrentScene();
  std::string order = deck.DisplayValue();
  deck.ShuffleSpeed = 8;
  deck.ShuffleTimes = 2;
  deck.ShuffleTargetDisplacement = 1.5f;

  deck.ShuffleCardsAnimation();
  float widest = 0;
  int frames = 0;
  while (scene.RunningRoutineCount() > 0 && frames < 1000) {
    _app.app.RunFrames(1);
    ++frames;
    float bottom = deck.CardAt(0).transform().localPosition.x;
    EXPECT_FLOAT_EQ(deck.CardAt(25).transform().localPosition.x, bottom);
    EXPECT_FLOAT_EQ(deck.CardAt(26).transform().localPosition.x, -bottom);
    EXPECT_FLOAT_EQ(deck.CardAt(51).transform().localPosition.x, -bottom);
    EXPECT_GE(bottom, -1e-5f);
    widest = std::max(widest, bottom);
  }
  // Two repetitions of 1.5 out and 1.5 back at 8 units a second; each of the
  // four slides may end on a short step that still takes a frame.
  EXPECT_NEAR(static_cast<float>(frames) * Engine::Application::FIXED_STEP, 2 * 2 * 1.5f / 8,
              4 * Engine::Application::FIXED_STEP);
  EXPECT_FLOAT_EQ(widest, 1.5f);
  for (int i = 0; i < 52; ++i) EXPECT_NEAR(deck.CardAt(i).transform().localPosition.x, 0, 1e-5f);
  EXPECT_EQ(deck.DisplayValue(), order);
}

TEST_F(PokerDeckTest, AnAnimationOfNoRepetitionsEndsAtOnceWithoutMovingACard) {
  PokerDeck& deck = *Open().deck;
  deck.ShuffleTimes = 0;
  deck.ShuffleCardsAnimation();
  EXPECT_EQ(_app.app.CurrentScene()->RunningRoutineCount(), 0u);
  _app.app.RunFrames(3);
  for (int i = 0; i < 52; ++i) EXPECT_FLOAT_EQ(deck.CardAt(i).transform().localPosition.x, 0);
}

TEST_F(PokerDeckTest, ADeckWithoutACardTemplateIsRefused) {
  EXPECT_THROW(_app.Open("DeckWithoutTemplate",
                         [](Engine::Scene& scene) { scene.CreateObject("Deck").AddComponent<PokerDeck>(); }),
               std::invalid_argument);
}

}  // namespace
}  // namespace Brimvale::Testing
