// Turning the phone at the table: the open screen is arranged again in place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cards/Card.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "layouts/LayoutKit.h"
#include "support/TableFixture.h"
#include "table/Seat.h"

namespace Brimvale::Testing {
namespace {

class TurningTest : public TableFixture {
 protected:
  ~TurningTest() override { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }

  static bool LiesOn(ICard* card, const Engine::GameObject& place) {
    Engine::Vector3 at = dynamic_cast<Card*>(card)->transform().Position(), under = place.transform().Position();
    return std::abs(at.x - under.x) < 0.01f && std::abs(at.z - under.z) < 0.01f;
  }
};

TEST_F(TurningTest, TurningMidHandMovesTheSeatsWithTheirCardsAndKeepsTheRaisePanelAsItWas) {
  HoldemPokerDealer& d = OpenTable(5000, HUMAN_SEAT);
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(d.raiseButton);
  Press(d.increasePotButton);
  std::string amount = d.raiseAmountText->text;
  Seat* human = d.seats[HUMAN_SEAT];
  Engine::Vector3 before = human->transform().Position();
  const Engine::Scene* scene = d.gameObject().OwnerScene();
  // Folded cards have left their seats; the cards still lying on one must stay on it.
  auto lying = [&] {
    std::string on;
    for (Seat* s : d.seats)
      on += LiesOn(s->FirstCard(), *s->Pocket1) && LiesOn(s->SecondCard(), *s->Pocket2) ? '1' : '0';
    return on;
  };
  std::string dealt = lying();
  ASSERT_EQ(dealt[HUMAN_SEAT], '1');

  for (Engine::Vector2 size : {Engine::Vector2{720, 1599}, Engine::Screen::DEFAULT_SIZE}) {
    Engine::Screen::SetSize(size);
    Run(STEP);
    EXPECT_EQ(d.gameObject().OwnerScene(), scene) << "the screen was not rebuilt";
    EXPECT_TRUE(d.raisePanel->ActiveInHierarchy());
    EXPECT_EQ(d.raiseAmountText->text, amount);
    EXPECT_EQ(lying(), dealt) << "at " << size.x << "x" << size.y;
    Engine::Rect sheet = d.raisePanel->GetComponent<Engine::UIImage>()->ScreenRect();
    bool upright = size.y > size.x;
    const float bottom = sheet.y + sheet.height, gap = size.y - bottom;
    EXPECT_EQ(sheet.width >= size.x - 0.5f && gap >= LayoutKit::THUMB && gap < LayoutKit::THUMB + 20, upright)
        << "upright, the raise panel is a sheet across the bottom, right over the row of betting buttons";
    EXPECT_EQ(human->transform().Position() == before, !upright);
  }
}

}  // namespace
}  // namespace Brimvale::Testing
