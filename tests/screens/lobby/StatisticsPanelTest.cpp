/*
 * Drives the lobby's statistics panel by taps and checks the figures it shows, the question before
 * a reset and its layout when the screen turns. A test first records figures through a
 * PlayerStatistics object of its own, then opens the lobby, whose panel shows what was stored.
 * Because the figures outlive the object that wrote them, a fresh PlayerStatistics serves later to
 * check what is really saved, apart from what the labels say. The fixture also changes the global
 * screen size and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "configuration/PlayerStatistics.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "layouts/LobbyScreen.h"
#include "screens/StatisticsPanel.h"
#include "screens/lobby/ScreenFixture.h"

namespace Brimvale::Testing {
namespace {

using Quellory::Configuration::PlayerStatistics;

class StatisticsPanelTest : public ScreenFixture {
 protected:
  StatisticsPanelTest() {
    Engine::ScreenRegistry::Register("HoldemPoker", [](Engine::Scene&) {});
  }
  // The size is shared by the whole process, so a test that turned the screen would otherwise pass
  // its size on to the next one.
  ~StatisticsPanelTest() override { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }

  StatisticsPanel& OpenLobby() {
    app.Open(LobbyScreen::NAME, LobbyScreen::Build);
    app.app.RunFrames(1);
    return *app.app.CurrentScene()->FindObjectOfType<StatisticsPanel>();
  }
  // Finds a button by its object name. A missing name fails the test and ends only this helper, so
  // the caller still runs on.
  void Press(const char* name) {
    Engine::GameObject* button = app.app.CurrentScene()->FindObject(name);
    ASSERT_NE(button, nullptr) << name;
    Tap(*button->GetComponent<Engine::UIElement>());
  }
  // The button a caption belongs to.
  void Press(const Engine::UIText* caption) { Tap(*caption->gameObject().Parent()->GetComponent<Engine::UIElement>()); }
  static std::vector<std::string> Values(const StatisticsPanel& panel) {
    std::vector<std::string> values;
    for (const Engine::UIText* value : panel.valueTexts) values.push_back(value->text);
    return values;
  }
  // Stores twelve hands played, one won for 1,250,000, a peek for 40 and a best hand. It must run
  // before the lobby opens for the panel to be checked against these figures.
  static void Record() {
    PlayerStatistics statistics;
    for (int hand = 0; hand < 12; ++hand) statistics.AddHandPlayed();
    statistics.AddHandWon(1'250'000);
    statistics.AddChipsSpentOnPeek(40);
    statistics.OfferShownHand({4'800'100, 7});
  }
};

// The panel's five values in the order of its rows. The dash stands where no best hand has been
// held yet.
const std::vector<std::string> NOTHING_YET{"0", "0", "$0", "-", "$0"};

TEST_F(StatisticsPanelTest, OpensFromTheLobbyWithTheStoredFiguresAndClosesAgain) {
  Record();
  StatisticsPanel& panel = OpenLobby();
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(panel.titleText->text, "Statistics");

  Press("StatisticsButton");
  ASSERT_TRUE(panel.IsOpen());
  EXPECT_FALSE(panel.IsAskingToReset());
  EXPECT_EQ(Values(panel), (std::vector<std::string>{"12", "1", "$1,250,000", "Full House", "$40"}));
  EXPECT_EQ(panel.labelTexts[4]->text, "Chips spent on peeks");

  // The panel lies over Play: a tap there stays on the panel.
  Press("PlayButton");
  EXPECT_EQ(app.app.CurrentScene()->Name(), LobbyScreen::NAME);
  Press(panel.closeText);
  EXPECT_FALSE(panel.IsOpen());
}

TEST_F(StatisticsPanelTest, ResetAsksFirstCancelKeepsTheFiguresAndConfirmClearsThem) {
  Record();
  StatisticsPanel& panel = OpenLobby();
  Press("StatisticsButton");

  Press(panel.resetText);
  EXPECT_TRUE(panel.IsAskingToReset());
  EXPECT_EQ(panel.questionText->text, "Clear all your statistics?");
  // Read through a new object, so this checks the stored figure and not merely the label.
  EXPECT_EQ(PlayerStatistics().HandsPlayed(), Engine::Money(12)) << "asking clears nothing";
  Press(panel.cancelText);
  EXPECT_FALSE(panel.IsAskingToReset());
  EXPECT_EQ(Values(panel)[0], "12");
  EXPECT_EQ(PlayerStatistics().HandsPlayed(), Engine::Money(12));

  Press(panel.resetText);
  Press(panel.confirmText);
  EXPECT_FALSE(panel.IsAskingToReset());
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_EQ(Values(panel), NOTHING_YET);
  EXPECT_EQ(PlayerStatistics().HandsPlayed(), Engine::Money(0));
  EXPECT_FALSE(PlayerStatistics().BestHandHeld());

  // Reopened, the lobby still shows nothing, and the panel opens without the question.
  Press(panel.resetText);
  // The question was left open on purpose just before this, to show that it doesn't carry over
  // into a new lobby.
  StatisticsPanel& reopened = OpenLobby();
  Press("StatisticsButton");
  EXPECT_FALSE(reopened.IsAskingToReset());
  EXPECT_EQ(Values(reopened), NOTHING_YET);
}

TEST_F(StatisticsPanelTest, TurningThePhoneKeepsThePanelAndItsQuestionAndSwapsTheBackdrop) {
  Record();
  StatisticsPanel& panel = OpenLobby();
  Press("StatisticsButton");
  Press(panel.resetText);
  // Kept to compare by address after each turn. A rebuilt lobby would be another scene, and the
  // panel and backdrop references held here would no longer be valid.
  const Engine::Scene* lobby = app.app.CurrentScene();
  const auto& backdrop = *lobby->FindObject("Backdrop")->GetComponent<Engine::UIImage>();

  // Turns the screen upright and then back to the default size, so the layout and the backdrop
  // have to follow in both directions.
  for (Engine::Vector2 size : {Engine::Vector2{720, 1599}, Engine::Screen::DEFAULT_SIZE}) {
    Engine::Screen::SetSize(size);
    // The new size is laid out in a frame, so positions are read only after one has run.
    app.app.RunFrames(1);
    const bool upright = size.y > size.x;
    ASSERT_EQ(app.app.CurrentScene(), lobby) << "the lobby was not rebuilt";
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.IsAskingToReset());
    EXPECT_EQ(Values(panel)[0], "12");
    Engine::Rect frame = panel.titleText->gameObject().Parent()->GetComponent<Engine::UIImage>()->ScreenRect();
    // The middle of the frame must lie at half the width, which is 360 on the 720 wide screen,
    // give or take half a pixel.
    EXPECT_NEAR(frame.x + frame.width / 2, size.x / 2, 0.5f) << "centred across the screen";
    EXPECT_TRUE(frame.x >= 0 && frame.x + frame.width <= size.x) << "inside the screen at " << size.x;
    ASSERT_TRUE(backdrop.sprite);
    EXPECT_EQ(backdrop.sprite->name, upright ? "LobbyBackdropUpright" : "LobbyBackdrop");
  }
  Press(panel.confirmText);
  EXPECT_EQ(Values(panel), NOTHING_YET) << "the question still answers after the turns";
}

}  // namespace
}  // namespace Brimvale::Testing
