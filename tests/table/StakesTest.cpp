// What is at stake through a hand with a side pot: the bets in front of the seats,
// the chips in play, what the Call button puts in, the total of a raise, and the
// hand's number and street.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/money/CurrencyFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "table/SidePotHandFixture.h"
#include "table/StakesDisplay.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;
using Move = ScriptedStrategy;

std::string Chips(const Money& amount) { return Engine::CurrencyFormat::Format(amount); }

class StakesTest : public SidePotHandFixture {
 protected:
  StakesDisplay& Stakes() const { return *_app.app.CurrentScene()->FindObjectOfType<StakesDisplay>(); }
  // What each seat's bet stack shows, empty for a seat with no stack on the felt.
  std::vector<std::string> Bets() const {
    std::vector<std::string> bets;
    for (std::size_t seat = 0; seat < 5; ++seat)
      bets.push_back(Stakes().betStacks[seat]->ActiveSelf() ? Stakes().betTexts[seat]->text : "");
    return bets;
  }
  std::string InPlay() const { return Stakes().inPlayText->text; }
  // The lines the Call button shows, top to bottom, while it is on the screen; none while it is not.
  std::vector<std::string> CallButtonLines() const {
    const Engine::GameObject& button = Dealer().callButton->gameObject();
    std::vector<const Engine::UIText*> lines;
    for (const auto& child : button.Children())
      if (const auto* text = child->GetComponent<Engine::UIText>(); text && !text->text.empty()) lines.push_back(text);
    std::sort(lines.begin(), lines.end(),
              [](const auto* a, const auto* b) { return a->ScreenRect().y < b->ScreenRect().y; });
    std::vector<std::string> shown;
    if (!button.ActiveInHierarchy()) return shown;
    for (const Engine::UIText* line : lines) {
      EXPECT_TRUE(Inside(line->ScreenRect(), button.GetComponent<Engine::UIImage>()->ScreenRect())) << line->text;
      shown.push_back(line->text);
    }
    return shown;
  }
  std::vector<std::string> CallShowing(const Money& amount) const { return {"Call", Chips(amount)}; }
  static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  }
  std::string HandShown() const { return Stakes().handText->text; }
  // The display reads the table each frame: one more frame shows what the last one changed.
  bool RunUntilHumansTurnShown() {
    bool turn = RunUntilHumansTurn();
    _app.app.Frame(STEP);
    return turn;
  }
};

TEST_F(StakesTest, BetsTotalsAndTheAmountToCallFollowAHandWithASidePot) {
  HoldemPokerDealer& dealer = OpenSidePotHand();

  // Pre-flop: the blinds of seats 1 and 0 and the two all-ins lie in front of their seats.
  ASSERT_TRUE(RunUntilHumansTurnShown());
  EXPECT_EQ(HandShown(), "Hand 1  \u00b7  Pre-flop");
  EXPECT_EQ(Bets(), (std::vector<std::string>{Chips(40), Chips(20), "", Chips(700), Chips(300)}));
  EXPECT_EQ(PotLabel(), Chips(0));
  EXPECT_EQ(InPlay(), "In play " + Chips(1060));
  EXPECT_EQ(CallButtonLines(), CallShowing(700));
  Press(dealer.callButton);
  _app.app.Frame(STEP);
  EXPECT_EQ(Bets()[HUMAN_SEAT], Chips(700));
  EXPECT_EQ(CallButtonLines(), std::vector<std::string>{"Call"}) << "the turn is over: the caption alone";

  // The flop: the bets went into a main and a side pot; seat 0 bets 100.
  ASSERT_TRUE(RunUntilHumansTurnShown());
  EXPECT_EQ(HandShown(), "Hand 1  \u00b7  Flop");
  EXPECT_EQ(dealer.potManager.Pots().size(), 3u);
  EXPECT_EQ(PotLabel(), Chips(2420));
  EXPECT_EQ(Bets(), (std::vector<std::string>{Chips(100), "", "", "", ""}));
  EXPECT_EQ(InPlay(), "In play " + Chips(2520));
  EXPECT_EQ(CallButtonLines(), CallShowing(100));

  // The raise panel tells the whole bet the raise makes: the call plus the raise.
  Press(dealer.raiseButton);
  EXPECT_EQ(Stakes().raiseTotalText->text, "Your bet: " + Chips(100));
  EXPECT_TRUE(Stakes().raiseTotalText->gameObject().ActiveInHierarchy());
  Press(dealer.increasePotButton);
  EXPECT_EQ(Stakes().raiseTotalText->text, "Your bet: " + Chips(140));
  Press(dealer.allInButton);
  EXPECT_EQ(Stakes().raiseTotalText->text, "Your bet: " + Chips(4300)) << "all in is the whole wallet, no more";
  Press(dealer.cancelButton);
  EXPECT_FALSE(Stakes().raiseTotalText->gameObject().ActiveInHierarchy());
  Press(dealer.callButton);

  for (const char* street : {"Turn", "River"}) {
    ASSERT_TRUE(RunUntilHumansTurnShown());
    EXPECT_EQ(HandShown(), std::string("Hand 1  \u00b7  ") + street);
    EXPECT_EQ(Bets(), std::vector<std::string>(5, ""));
    EXPECT_EQ(InPlay(), "In play " + Chips(2620));
    EXPECT_EQ(CallButtonLines(), std::vector<std::string>{}) << "facing no bet, the human checks";
    Press(dealer.checkButton);
  }
  ASSERT_TRUE(RunUntil([&] { return dealer.Street() == TableStreet::Showdown; }));
  _app.app.Frame(STEP);
  EXPECT_EQ(HandShown(), "Hand 1  \u00b7  Showdown");
  ASSERT_TRUE(RunUntil([&] { return !FlyingAmounts().empty(); }));
  EXPECT_EQ(HandShown(), "") << "the first pot's result takes its place";
  ASSERT_TRUE(RunUntilHandEnds());
  _app.app.Frame(STEP);
  EXPECT_EQ(InPlay(), "") << "every pot is paid";
  EXPECT_EQ(Bets(), std::vector<std::string>(5, ""));

  Press(dealer.nextRoundButton);
  ASSERT_TRUE(RunUntilHumansTurnShown());
  EXPECT_EQ(HandShown(), "Hand 2  \u00b7  Pre-flop");
}

// Short of the bet, Call puts in the whole wallet, and says so: its caption stays.
TEST_F(StakesTest, CallShowsTheWholeWalletWhenItCannotCoverTheBet) {
  HoldemPokerDealer& dealer = OpenTable(5000, 4);
  Script(1, {Move::Raise(7000)});
  ASSERT_TRUE(RunUntilHumansTurnShown());
  ASSERT_GT(dealer.CurrentAskingBet(), Money(5000));
  EXPECT_EQ(CallButtonLines(), CallShowing(4960)) << "the big blind of 40 is in already";
  Press(dealer.callButton);
  EXPECT_EQ(Human().Wallet(), Money(0)) << "the amount shown is what went in";
}

// The hand-rankings view shows the rankings alone: what the table tells over it goes with the table.
TEST_F(StakesTest, TheHandsNumberGoesWithTheTableWhenTheRankingsAreShown) {
  HoldemPokerDealer& dealer = OpenTable(5000);
  ASSERT_TRUE(RunUntilHumansTurnShown());
  ASSERT_TRUE(Stakes().handText->gameObject().ActiveInHierarchy());
  Press(ButtonOf(dealer.handRankingsButtonText));
  EXPECT_FALSE(Stakes().handText->gameObject().ActiveInHierarchy());
  Press(ButtonOf(dealer.backButtonText));
  EXPECT_TRUE(Stakes().handText->gameObject().ActiveInHierarchy());
  EXPECT_EQ(SceneName(), HoldemPokerScreen::NAME);
}

}  // namespace
}  // namespace Brimvale::Testing
