#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/WorldText.h"
#include "presentation/Floating.h"
#include "presentation/MoveTowards.h"
#include "presentation/MoveTowardsMoneyText.h"
#include "support/HeadlessApp.h"

namespace Brimvale {
namespace {

using Engine::Vector3;

class MotionTest : public testing::Test {
 protected:
  Engine::Scene& Open() {
    return _app.Open("Motion", [](Engine::Scene&) {});
  }
  Engine::GameObject& Object(const std::string& name, Vector3 position) {
    Engine::GameObject& object = _app.app.CurrentScene()->CreateObject(name);
    object.transform().localPosition = position;
    return object;
  }
  static bool Gone(const Engine::Ref<Engine::GameObject>& object) { return !object.Exists(); }

  TestSupport::HeadlessApp _app;
};

TEST_F(MotionTest, AFloatingTextDriftsUpTheScreenUntilItsTimeIsUp) {
  Open();
  Engine::GameObject& text = Object("Floating", {1, 0, 2});
  text.AddComponent<Floating>().StarFloating(1.5f);
  Engine::Ref<Engine::GameObject> handle = text.Handle();

  _app.app.RunFrames(5, 0.25f);  // game time 1.25
  ASSERT_FALSE(Gone(handle));
  Vector3 at = handle->transform().Position();
  EXPECT_FLOAT_EQ(at.x, 1);
  EXPECT_FLOAT_EQ(at.z, 2 + 1.25f);
  _app.app.RunFrames(1, 0.25f);  // game time 1.5: the first frame at the end time
  EXPECT_TRUE(Gone(handle));
}

TEST_F(MotionTest, AFloatingTextKeepsStillUntilStartedAndMayDriftAnotherWay) {
  Open();
  Engine::GameObject& idle = Object("Idle", {0, 0, 0});
  idle.AddComponent<Floating>();
  Engine::GameObject& sideways = Object("Sideways", {0, 0, 0});
  auto& floating = sideways.AddComponent<Floating>();
  floating.SetSpeedAndDirection({-2, 0, 0});
  floating.StarFloating(1);
  _app.app.RunFrames(2, 0.25f);
  EXPECT_EQ(idle.transform().Position(), (Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(sideways.transform().Position().x, -1);
}

TEST_F(MotionTest, ACardSlidesToWhereItsTargetStoodAndStaysThere) {
  Open();
  Engine::GameObject& seat = Object("Seat", {5, 0, 0});
  Engine::GameObject& card = Object("Card", {0, 0, 0});
  auto& move = card.AddComponent<MoveTowards>();
  move.StarMovingTowardsTarget(seat);
  seat.transform().localPosition = {-5, 0, 3};  // moved after the start: not followed

  _app.app.RunFrames(9, 0.05f);
  EXPECT_NEAR(card.transform().Position().x, 4.5f, 1e-4f);
  EXPECT_TRUE(move.IsMoving());
  _app.app.RunFrames(2, 0.05f);  // arrives at 0.5 s and stops
  EXPECT_NEAR(Vector3::Distance(card.transform().Position(), {5, 0, 0}), 0, 1e-4f);
  EXPECT_FALSE(move.IsMoving());
  _app.app.RunFrames(10, 0.05f);
  EXPECT_NEAR(Vector3::Distance(card.transform().Position(), {5, 0, 0}), 0, 1e-4f);
}

TEST_F(MotionTest, ACardAlreadyWithinAHundredthOfItsTargetIsNotSnappedOntoIt) {
  Open();
  Engine::GameObject& pocket = Object("Pocket", {0.005f, 0, 0});
  Engine::GameObject& card = Object("Card", {0, 0, 0});
  auto& move = card.AddComponent<MoveTowards>();
  move.StarMovingTowardsTarget(pocket);
  _app.app.RunFrames(3);
  EXPECT_EQ(card.transform().Position(), (Vector3{0, 0, 0}));
  EXPECT_FALSE(move.IsMoving());
}

TEST_F(MotionTest, AMovingAmountHeadsForTheMiddleOfTheVisibleText) {
  Open();
  auto& label = Object("Pot", {3, 0, 0}).AddComponent<Engine::WorldText>();
  label.text = "$1,000";
  label.align = Engine::TextAlign::Left;
  auto& amount = Object("Amount", {0, 0, 0}).AddComponent<MoveTowardsMoneyText>();
  amount.StarMovingTowardsTarget(label, std::nullopt);
  Vector3 middle = label.TextBounds().center;
  EXPECT_GT(middle.x, 3.f);
  EXPECT_EQ(amount.targetPosition, middle);
}

TEST_F(MotionTest, AMovingAmountWritesItsFinalTextOnArrivalAndIsRemoved) {
  struct Case {
    std::optional<std::string> finalAmount;
    std::string labelAfterwards;
  };
  for (const Case& c : {Case{"$500", "$500"}, Case{std::nullopt, "$100"}, Case{"", ""}}) {
    SCOPED_TRACE(c.labelAfterwards);
    Open();
    auto& label = Object("Wallet", {3, 0, 0}).AddComponent<Engine::WorldText>();
    label.text = "$100";
    Engine::GameObject& moving = Object("Amount", {0, 0, 0});
    moving.AddComponent<Engine::WorldText>().text = "$400";
    auto& amount = moving.AddComponent<MoveTowardsMoneyText>();
    amount.StarMovingTowardsTarget(label, c.finalAmount);
    Engine::Ref<Engine::GameObject> handle = moving.Handle();

    // 0.25 a frame: 0.5 away after ten frames, 0.25 away after eleven, and
    // within 0.3 it stops there instead of finishing the trip.
    _app.app.RunFrames(11, 0.05f);
    ASSERT_FALSE(Gone(handle));
    EXPECT_NEAR(handle->transform().Position().x, 2.75f, 1e-4f);
    EXPECT_EQ(label.text, "$100");
    _app.app.RunFrames(1, 0.05f);
    EXPECT_TRUE(Gone(handle));
    EXPECT_EQ(label.text, c.labelAfterwards);
  }
}

}  // namespace
}  // namespace Brimvale
