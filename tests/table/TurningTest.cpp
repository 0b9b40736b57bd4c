// Turning the phone at the table: the open screen is arranged again in place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/PokerDeck.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "layouts/LayoutKit.h"
#include "support/TableFixture.h"
#include "table/HandHistoryPanel.h"
#include "table/ResultBanner.h"
#include "table/Seat.h"

namespace Brimvale::Testing {
namespace {

class TurningTest : public TableFixture {
 protected:
  ~TurningTest() override { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }

  static bool LiesOn(const Engine::GameObject& thing, const Engine::GameObject& place) {
    Engine::Vector3 at = thing.transform().Position(), under = place.transform().Position();
    return std::abs(at.x - under.x) < 0.01f && std::abs(at.z - under.z) < 0.01f;
  }
  static bool LiesOn(ICard* card, const Engine::GameObject& place) {
    return LiesOn(dynamic_cast<Card*>(card)->gameObject(), place);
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

// The token lies on the button seat's place for it, and the undealt pile on the deck's place,
// whichever way the screen stands.
TEST_F(TurningTest, TheDealerButtonAndThePileFollowTheirPlacesWhenTheScreenTurns) {
  HoldemPokerDealer& d = OpenTable(5000, HUMAN_SEAT);
  ASSERT_TRUE(RunUntilHumansTurn());
  const Engine::GameObject* buttonPlace = nullptr;
  for (Seat* seat : d.seats)
    if (const Engine::GameObject* place = seat->gameObject().FindChild(Seat::DEAL_BUTTON_LOCATION);
        LiesOn(*d.dealButton, *place))
      buttonPlace = place;
  ASSERT_NE(buttonPlace, nullptr) << "the token lies on a seat's place";
  const Card& top = d.pokerDeck->CardAt(d.pokerDeck->topDeckPosition);

  for (Engine::Vector2 size : {Engine::Vector2{720, 1599}, Engine::Vector2{1600, 720}, Engine::Screen::DEFAULT_SIZE}) {
    Engine::Screen::SetSize(size);
    Run(STEP);
    EXPECT_TRUE(LiesOn(*d.dealButton, *buttonPlace)) << "the token at " << size.x << "x" << size.y;
    EXPECT_TRUE(LiesOn(top.gameObject(), *d.pokerDeck->pilePlace)) << "the pile at " << size.x << "x" << size.y;
  }
}

TEST_F(TurningTest, TurningKeepsTheHandHistoryOpenAndAPotsResultShowing) {
  HoldemPokerDealer& d = OpenTable(5000, HUMAN_SEAT);
  ASSERT_TRUE(RunUntilHumansTurn());
  auto& history = *_app.app.CurrentScene()->FindObjectOfType<HandHistoryPanel>();
  history.OnHistoryClicked();
  const std::vector<std::string> result = {"Main pot $1,200",
                                           "Top-left player wins $1,200 with Pair of Kings, Ace kicker"};
  d.resultBanner->Show(result);
  Run(0.5);
  const std::vector<std::string> rows = history.ShownLines();
  ASSERT_FALSE(rows.empty());

  for (Engine::Vector2 size : {Engine::Vector2{720, 1599}, Engine::Screen::DEFAULT_SIZE}) {
    Engine::Screen::SetSize(size);
    Run(0.5);
    EXPECT_TRUE(history.IsOpen());
    EXPECT_TRUE(history.sheet->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(history.sheet->transform().localPosition.x, history.ShownX()) << "slid in, at " << size.x;
    EXPECT_EQ(history.ShownLines(), rows) << "the same page";
    EXPECT_EQ(d.resultBanner->ShownLines(), result);
    const Engine::Rect plate = d.resultBanner->plate->ScreenRect();
    EXPECT_GE(plate.height, 2 * ResultBanner::PADDING + 2 * ResultBanner::ROW_HEIGHT) << "every line laid out again";
    EXPECT_LE(plate.x + plate.width, size.x) << "the plate on the screen";
  }
}

}  // namespace
}  // namespace Brimvale::Testing
