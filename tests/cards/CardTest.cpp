#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "engine/core/Scene.h"
#include "engine/render/FrameRenderer.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale::Testing {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

TEST(CardModel, ANewCardIsTheAceOfSpadesFaceDownAndNotDealt) {
  Card card;
  EXPECT_EQ(card.Suit(), Suit::Spades);
  EXPECT_EQ(card.Rank(), Rank::Ace);
  EXPECT_FALSE(card.IsFlipped());
  EXPECT_FALSE(card.HasBeenDealed());
  EXPECT_EQ(card.DisplayValue(), "Spades-Ace");
}

TEST(CardModel, TheDisplayValueIsTheSuitADashAndTheRank) {
  struct Case {
    Suit suit;
    Rank rank;
    const char* expected;
  };
  for (Case c : {Case{Suit::Hearts, Rank::Ten, "Hearts-Ten"}, Case{Suit::Diamonds, Rank::Queen, "Diamonds-Queen"},
                 Case{Suit::Clubs, Rank::Two, "Clubs-Two"}}) {
    Card card;
    card.SetSuit(c.suit);
    card.SetRank(c.rank);
    EXPECT_EQ(card.DisplayValue(), c.expected);
  }
}

using CardTest = CardTableTest;

// The quads of a frame that show the given card's face (every face image is the card's own).
std::vector<const Engine::QuadCommand*> FrontsDrawn(const Engine::DrawList& list, const Card& card) {
  std::vector<const Engine::QuadCommand*> fronts;
  for (const Engine::QuadCommand* quad : list.QuadsFrom("Front"))
    if (quad->sprite == card.frontSprite) fronts.push_back(quad);
  return fronts;
}

TEST_F(CardTest, ACardInTheDeckShowsItsBackAndOnceFlippedItsFrontUpright) {
  Open();
  Card& card = DealToSeat({4, 0, -3});
  const Engine::Scene& scene = *_app.app.CurrentScene();
  Engine::DrawList faceDown = Engine::FrameRenderer::Build(scene);
  EXPECT_EQ(faceDown.QuadsFrom("Front").size(), 0u);
  EXPECT_EQ(faceDown.QuadsFrom("Back").size(), 52u);

  card.Flip();
  Engine::DrawList flipped = Engine::FrameRenderer::Build(scene);
  std::vector<const Engine::QuadCommand*> fronts = FrontsDrawn(flipped, card);
  ASSERT_EQ(fronts.size(), 1u);
  EXPECT_EQ(flipped.QuadsFrom("Front").size(), 1u);
  EXPECT_EQ(flipped.QuadsFrom("Back").size(), 51u);
  // Corners run top-left, top-right, bottom-right, bottom-left of the image: an
  // upright, unmirrored face has its top above its bottom and its left on the left.
  const Engine::Vector2* corners = fronts[0]->corners;
  EXPECT_LT(corners[0].y, corners[3].y);
  EXPECT_LT(corners[0].x, corners[1].x);
  EXPECT_NEAR(corners[3].y - corners[0].y, 1.4f * _table.camera->PointsPerUnit(), 0.5f);
}

TEST_F(CardTest, FlippingTwiceRestoresTheFlagAndTheOrientation) {
  Card& card = Open().deck->CardAt(30);
  Quaternion before = card.transform().localRotation;
  card.Flip();
  EXPECT_TRUE(card.IsFlipped());
  EXPECT_FALSE(Quaternion::SameRotation(card.transform().localRotation, before));
  card.Flip();
  EXPECT_FALSE(card.IsFlipped());
  EXPECT_TRUE(Quaternion::SameRotation(card.transform().localRotation, before));

  card.SetIsFlipped(true);
  EXPECT_TRUE(card.IsFlipped());
  EXPECT_TRUE(Quaternion::SameRotation(card.transform().localRotation, before));
}

TEST_F(CardTest, DimmingHalvesTheColourOfBothFacesAndUndimmingRestoresTheStartingTints) {
  Card& card = Open().deck->CardAt(0);
  EXPECT_EQ(card.frontSpriteOriginalColor, FRONT_TINT);
  EXPECT_EQ(card.backSpriteOriginalColor, BACK_TINT);
  const Engine::Color frontDim{0.4f, 0.3f, 0.2f, 0.9f};
  const Engine::Color backDim{0.3f, 0.5f, 0.1f, 0.7f};
  for (int times = 1; times <= 2; ++times) {
    card.SetDim(true);
    EXPECT_EQ(card.frontSpriteRenderer->color, frontDim);
    EXPECT_EQ(card.backSpriteRenderer->color, backDim);
  }
  card.SetDim(false);
  EXPECT_EQ(card.frontSpriteRenderer->color, FRONT_TINT);
  EXPECT_EQ(card.backSpriteRenderer->color, BACK_TINT);
}

TEST_F(CardTest, TouchingABotsFaceDownCardPaysToTurnItUpAndFloatsThePrice) {
  Open();
  Card& card = DealToSeat({4, 0, -3});
  Tap({4, 0, -3.5f});
  EXPECT_TRUE(card.IsFlipped());
  ASSERT_EQ(_table.dealer->actions, std::vector<std::string>{"pays hole card"});
  ASSERT_EQ(_table.dealer->messages.size(), 1u);
  EXPECT_EQ(_table.dealer->messages[0].text, "$20");
  // From the card, raised by half its length up the screen.
  Vector3 at = _table.dealer->messages[0].position;
  EXPECT_NEAR(at.x, 4, 1e-4f);
  EXPECT_NEAR(at.z, -3 + 0.7f, 1e-4f);

  // Now face up, it no longer reacts.
  Tap({4, 0, -3});
  EXPECT_EQ(_table.dealer->actions.size(), 1u);
  EXPECT_EQ(_table.dealer->messages.size(), 1u);
}

TEST_F(CardTest, WithoutTheChipsForAPeekTheCardStaysDownAndTheShortageFloats) {
  Open().dealer->enoughMoney = false;
  Card& card = DealToSeat({4, 0, -3});
  Tap({4, 0, -3});
  EXPECT_FALSE(card.IsFlipped());
  EXPECT_TRUE(_table.dealer->actions.empty());
  ASSERT_EQ(_table.dealer->messages.size(), 1u);
  EXPECT_EQ(_table.dealer->messages[0].text, LocalizedStrings::NOT_ENOUGH_FUNDS());
  EXPECT_EQ(_table.dealer->messages[0].text, LocalizedStrings::NOT_ENOUGH_FUNDS());
}

TEST_F(CardTest, FaceUpCardsAndCardsOnThePileIgnoreTouches) {
  Open();
  Card& faceUp = DealToSeat({4, 0, -3});
  faceUp.Flip();  // the human's own card
  Tap({4, 0, -3});
  Tap(DECK_POSITION);  // the pile, hidden community cards among them
  Card& hiddenCommunityCard = _table.deck->Deal();
  hiddenCommunityCard.SetHasBeenDealed(false);
  Tap(DECK_POSITION);
  EXPECT_TRUE(_table.dealer->actions.empty());
  EXPECT_TRUE(_table.dealer->messages.empty());
  EXPECT_FALSE(hiddenCommunityCard.IsFlipped());
}

TEST_F(CardTest, WithNoDealerOnTheScreenATouchDoesNothing) {
  Open(false);
  Card& card = DealToSeat({4, 0, -3});
  Tap({4, 0, -3});
  EXPECT_FALSE(card.IsFlipped());
}

}  // namespace
}  // namespace Brimvale::Testing
