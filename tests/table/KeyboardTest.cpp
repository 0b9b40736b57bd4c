// The desktop keys at the real table: each presses the button a tap would, only while a tap could.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/money/CurrencyFormat.h"
#include "presentation/KeyboardShortcuts.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Key;
using Engine::Money;

// Drives the real table through injected keys and reads the outcome from the same buttons, panels,
// labels and player state that a tap would change. Each test opens a table, runs it to a known
// moment, then sends keys through PressKey and checks the state straight after. The moment
// matters, because a key counts only while its button could be tapped.
class KeyboardTest : public TableFixture {
 protected:
  // One key pressed, and the frame that sees it.
  void PressKey(Key key) {
    // The injected key is seen by the next frame, so the two calls stay in this order and every
    // key gets a frame to itself.
    Engine::Input::InjectKey(key);
    _app.app.Frame(STEP);
  }
  // Searches the current scene afresh on each call and matches by object name, so renaming the
  // "KeyCap" objects would leave the list empty. The scene keeps ownership of what the pointers
  // refer to.
  std::vector<Engine::GameObject*> KeyCaps() const {
    std::vector<Engine::GameObject*> caps;
    for (Engine::UIImage* image : _app.app.CurrentScene()->FindObjectsOfType<Engine::UIImage>())
      if (image->gameObject().Name() == "KeyCap") caps.push_back(&image->gameObject());
    return caps;
  }
  const KeyboardShortcuts& Shortcuts() const { return *_app.app.CurrentScene()->FindObjectOfType<KeyboardShortcuts>(); }
};

TEST_F(KeyboardTest, KeyCapsShowOnceAKeyIsUsed) {
  OpenTable(5000, 0);
  EXPECT_FALSE(Shortcuts().KeyCapsShown());
  Run(0.5);
  for (const Engine::GameObject* cap : KeyCaps()) EXPECT_FALSE(cap->ActiveSelf());
  PressKey(Key::Up);
  EXPECT_TRUE(Shortcuts().KeyCapsShown());
  // An empty list would let the loop below pass without checking a single cap.
  ASSERT_FALSE(KeyCaps().empty());
  for (const Engine::GameObject* cap : KeyCaps()) EXPECT_TRUE(cap->ActiveSelf());
}

// The token on seat 0 keeps the human out of the blinds; the bots call, so the human calls the blind.
TEST_F(KeyboardTest, CCallsAndChecksFFoldsAndNoKeyActsOutsideTheHumansTurn) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  // Stops after the deal but before the human may act, a moment the next line confirms, so that
  // the keys meet disabled buttons.
  ASSERT_TRUE(RunUntil([&] { return d.Street() == TableStreet::PreFlop && d.HandIsDealt(); }));
  ASSERT_FALSE(IsEnabled(d.foldButton));
  for (Key key : {Key::C, Key::F, Key::R, Key::A, Key::Space}) PressKey(key);
  EXPECT_EQ(Human().Wallet(), Money(5000)) << "no key bets while the human waits";
  EXPECT_FALSE(Human().Folded());

  ASSERT_TRUE(RunUntilHumansTurn());
  PressKey(Key::C);
  // The human had no blind in, so the whole bet is the call: 0 + 40 = 40.
  EXPECT_EQ(Human().CurrentBet(), Money(40));
  EXPECT_FALSE(IsEnabled(d.foldButton));

  // On the flop nothing is asked: C checks.
  ASSERT_TRUE(RunUntilHumansTurn());
  ASSERT_TRUE(d.checkButton->IsActiveAndEnabled());
  const Money wallet = Human().Wallet();
  PressKey(Key::C);
  EXPECT_EQ(Human().Wallet(), wallet);
  EXPECT_EQ(Human().LastPlayAction(), PlayAction::Check);

  ASSERT_TRUE(RunUntilHumansTurn());
  PressKey(Key::F);
  EXPECT_TRUE(Human().Folded());
  ASSERT_TRUE(RunUntilHandEnds());
  // The same key did nothing during the deal above; now that the hand has ended it presses the
  // play again button.
  PressKey(Key::Space);
  EXPECT_FALSE(IsEnabled(d.nextRoundButton)) << "Space dealt the next hand";
  EXPECT_TRUE(RunUntil([&] { return d.Street() == TableStreet::PreFlop && d.HandIsDealt(); }));
}

TEST_F(KeyboardTest, RaiseChoosesItsAmountWithArrowsAndPlusMinusEnterBetsItAndEscapeCancels) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  PressKey(Key::R);
  ASSERT_TRUE(d.raisePanel->ActiveSelf());
  PressKey(Key::Escape);
  EXPECT_FALSE(d.raisePanel->ActiveSelf()) << "Escape cancels the raise, it does not leave";
  EXPECT_EQ(SceneName(), HoldemPokerScreen::NAME);

  PressKey(Key::R);
  // Counting steps from the opening amount: three up gives +3, Down and Left bring it to +1, Up
  // and Minus cancel out at +1, and the last Plus leaves +2.
  for (Key key : {Key::Up, Key::Right, Key::Plus}) PressKey(key);
  const std::string three = d.raiseAmountText->text;
  PressKey(Key::Down);
  PressKey(Key::Left);
  const std::string one = d.raiseAmountText->text;
  PressKey(Key::Up);
  PressKey(Key::Minus);
  EXPECT_EQ(d.raiseAmountText->text, one);
  // Keys that changed nothing would satisfy the equality above, so this proves that the amount
  // really moved.
  EXPECT_NE(three, one);
  PressKey(Key::Plus);
  const std::string chosen = d.raiseAmountText->text;
  PressKey(Key::Enter);
  EXPECT_FALSE(d.raisePanel->ActiveSelf());
  EXPECT_EQ(Human().LastPlayAction(), PlayAction::Raise);
  // The label shows the raise without the call, so the 40 is taken off first: a label of 120 would
  // go with a bet of 160.
  EXPECT_EQ(Engine::CurrencyFormat::Format(Human().CurrentBet() - Money(40)), chosen)
      << "the bet is the call and the amount chosen";
}

TEST_F(KeyboardTest, AChoosesTheWholeWalletOnTheRaisePanelAndEnterBetsIt) {
  HoldemPokerDealer& d = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  PressKey(Key::A);
  ASSERT_TRUE(d.raisePanel->ActiveSelf()) << "A opens the raise panel";
  // With no blind posted the wallet is still the full 5000. Here the label covers everything the
  // human has, the call included, unlike the plain raise above.
  EXPECT_EQ(d.raiseAmountText->text, Engine::CurrencyFormat::Format(5000));
  EXPECT_EQ(Human().Wallet(), Money(5000)) << "nothing is bet before Enter";
  PressKey(Key::Enter);
  EXPECT_EQ(Human().LastPlayAction(), PlayAction::AllIn);
  EXPECT_EQ(Human().Wallet(), Money(0));
}

// Token on seat 4: the human's big blind is at stake, so leaving asks.
TEST_F(KeyboardTest, HShowsTheHandRankingsAndEscapeClosesThemThenAsksToLeaveTheHand) {
  HoldemPokerDealer& d = OpenTable(5000, 4);
  ASSERT_TRUE(RunUntilHumansTurn());
  // R and H stack two layers, and each Escape below takes away one: first the rankings, then the
  // raise panel. With nothing left to close, the third asks to leave and the fourth withdraws the
  // question.
  PressKey(Key::R);
  PressKey(Key::H);
  EXPECT_TRUE(d.HandRankingsShown());
  PressKey(Key::Escape);
  EXPECT_FALSE(d.HandRankingsShown());
  EXPECT_TRUE(d.raisePanel->ActiveSelf()) << "the raise panel comes back as it was";
  PressKey(Key::Escape);
  EXPECT_FALSE(d.raisePanel->ActiveSelf());
  PressKey(Key::Escape);
  EXPECT_TRUE(d.leaveHandPanel->ActiveSelf()) << "leaving a hand asks first";
  PressKey(Key::Escape);
  // Gives a change of screen time to happen, so that the scene name below would reveal an Escape
  // that had left the table.
  Run(0.1);
  EXPECT_FALSE(d.leaveHandPanel->ActiveSelf()) << "escape again answers stay";
  EXPECT_EQ(SceneName(), "HoldemPoker");
}

}  // namespace
}  // namespace Brimvale::Testing
