#include <gtest/gtest.h>

#include "cards/CardTable.h"

namespace Brimvale::Testing {
namespace {

using Engine::Vector3;

using CommunityCardsTest = CardTableTest;

// A card known only by its value, with no object on the table.
class ValueOnlyCard final : public ICard {
 public:
  ValueOnlyCard() : ICard(Brimvale::Suit::Hearts, Brimvale::Rank::Ten) {}
  bool IsFlipped() const override { return false; }
  void SetIsFlipped(bool) override {}
  bool HasBeenDealed() const override { return false; }
  void SetHasBeenDealed(bool) override {}
  std::string DisplayValue() const override { return "Hearts-Ten"; }
  void Flip() override {}
  void SetDim(bool) override {}
};

TEST_F(CommunityCardsTest, EachPlaceLaysItsCardJustAboveItsPocketWithoutTurningIt) {
  CommunityCards& board = *Open().board;
  struct Case {
    void (CommunityCards::*set)(ICard*);
    ICard* (CommunityCards::*get)() const;
    Engine::GameObject* pocket;
  };
  const Case cases[] = {{&CommunityCards::SetFirstFlop, &CommunityCards::FirstFlop, board.Pocket1},
                        {&CommunityCards::SetSecondFlop, &CommunityCards::SecondFlop, board.Pocket2},
                        {&CommunityCards::SetThirdFlop, &CommunityCards::ThirdFlop, board.Pocket3},
                        {&CommunityCards::SetTurn, &CommunityCards::Turn, board.Pocket4},
                        {&CommunityCards::SetRiver, &CommunityCards::River, board.Pocket5}};
  const char* pocketNames[] = {"Pocket1", "Pocket2", "Pocket3", "Pocket4", "Pocket5"};
  for (int i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    ASSERT_NE(c.pocket, nullptr);
    EXPECT_EQ(c.pocket->Name(), pocketNames[i]);
    EXPECT_EQ((board.*c.get)(), nullptr);
    Card& card = _table.deck->Deal();
    Engine::Quaternion rotation = card.transform().Rotation();
    (board.*c.set)(&card);
    EXPECT_EQ((board.*c.get)(), &card);
    Vector3 expected = c.pocket->transform().Position() + Vector3{0, 0.05f, 0};
    EXPECT_NEAR(Vector3::Distance(card.transform().Position(), expected), 0, 1e-5f) << pocketNames[i];
    EXPECT_TRUE(Engine::Quaternion::SameRotation(card.transform().Rotation(), rotation));
    EXPECT_FALSE(card.IsFlipped());
    EXPECT_EQ(card.frontSpriteRenderer->color, FRONT_TINT);
  }
}

TEST_F(CommunityCardsTest, EmptyingAPlaceOrFillingItWithAValueCardMovesNothing) {
  CommunityCards& board = *Open().board;
  Card& card = _table.deck->Deal();
  board.SetTurn(&card);
  Vector3 onTheTurn = card.transform().Position();

  board.SetTurn(nullptr);
  EXPECT_EQ(board.Turn(), nullptr);
  EXPECT_EQ(card.transform().Position(), onTheTurn);

  ValueOnlyCard valueOnly;
  board.SetTurn(&valueOnly);
  EXPECT_EQ(board.Turn(), &valueOnly);
  EXPECT_EQ(card.transform().Position(), onTheTurn);
}

}  // namespace
}  // namespace Brimvale::Testing
