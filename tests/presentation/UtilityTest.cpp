#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIImage.h"
#include "presentation/Utility.h"
#include "support/HeadlessApp.h"

namespace Brimvale {
namespace {

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;

// A card lying on the table 10 units below the camera, half covered by an interface panel.
class UtilityTest : public testing::Test {
 protected:
  void SetUp() override {
    _app.Open("TouchTest", [this](Engine::Scene& scene) {
      Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
      cameraObject.transform().localPosition = {0, 10, 0};
      _camera = &cameraObject.AddComponent<Engine::Camera>();
      _camera->isMain = true;
      Engine::GameObject& card = scene.CreateObject("Card");
      card.transform().localPosition = {2, 0, 1};
      card.transform().SetLocalEulerAngles({90, 180, 0});
      auto& collider = card.AddComponent<Engine::BoxCollider>();
      collider.size = {1, 1.4f, 0.02f};
      _collider = card.RefTo<Engine::BoxCollider>();
      Engine::GameObject& panel = scene.CreateObject("Panel");
      Vector2 cardLeft = _camera->WorldToScreenPoint({1.7f, 0, 1});
      panel.transform().localPosition = {cardLeft.x, cardLeft.y, 0};
      panel.AddComponent<Engine::UIImage>().size = {20, 20};
    });
    _onCard = _camera->WorldToScreenPoint({2.2f, 0, 1});
    _underPanel = _camera->WorldToScreenPoint({1.7f, 0, 1});
    _offCard = _camera->WorldToScreenPoint({-2, 0, -2});
  }

  // Runs one frame with the given input and asks whether the card was touched in it.
  bool TouchedIn(const std::function<void()>& inject, float maxDistance = 100) {
    inject();
    _app.app.RunFrames(1);
    return Utility::ObjectWasTouchedByUser(_collider, maxDistance);
  }

  TestSupport::HeadlessApp _app;
  Engine::Camera* _camera = nullptr;
  Engine::Ref<Engine::BoxCollider> _collider;
  Vector2 _onCard, _underPanel, _offCard;
};

TEST_F(UtilityTest, OnlyTheFirstFingerInTheFrameItLandsOrAClickOnTheCardCounts) {
  struct Case {
    std::string what;
    std::function<void()> inject;
    bool touched;
  };
  const Case cases[] = {
      {"click on the card", [&] { Input::InjectTap(_onCard); }, true},
      {"touch landing on the card",
       [&] {
         Input::InjectTouch({0, _onCard, TouchPhase::Began});
       },
       true},
      {"finger held on the card",
       [&] {
         Input::InjectTouch({0, _onCard, TouchPhase::Stationary});
       },
       false},
      {"finger sliding over the card",
       [&] {
         Input::InjectTouch({0, _onCard, TouchPhase::Moved});
       },
       false},
      {"second finger on the card",
       [&] {
         Input::InjectTouch({0, _offCard, TouchPhase::Stationary});
         Input::InjectTouch({1, _onCard, TouchPhase::Began});
       },
       false},
      {"click beside the card", [&] { Input::InjectTap(_offCard); }, false},
      {"click on the panel over the card", [&] { Input::InjectTap(_underPanel); }, false},
      {"click on a touch device",
       [&] {
         Input::InjectTouch({0, _offCard, TouchPhase::Stationary});
         Input::InjectTap(_onCard);
       },
       false},
      {"nothing", [] {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TouchedIn(c.inject), c.touched) << c.what;
}

TEST_F(UtilityTest, ATouchCountsOnlyInTheFrameItBegins) {
  EXPECT_TRUE(TouchedIn([&] { Input::InjectTouch({0, _onCard, TouchPhase::Began}); }));
  EXPECT_FALSE(TouchedIn([&] { Input::InjectTouch({0, _onCard, TouchPhase::Stationary}); }));
}

TEST_F(UtilityTest, ACardFartherThanTheReachOfTheTestIsNotTouched) {
  EXPECT_FALSE(TouchedIn([&] { Input::InjectTap(_onCard); }, 9.5f));
  EXPECT_TRUE(TouchedIn([&] { Input::InjectTap(_onCard); }, 10.5f));
}

TEST_F(UtilityTest, AMissingOrDestroyedHitShapeIsNeverTouched) {
  Input::InjectTap(_onCard);
  _app.app.RunFrames(1);
  EXPECT_FALSE(Utility::ObjectWasTouchedByUser({}, 100));

  Engine::Destroy(_collider->gameObject());
  EXPECT_FALSE(TouchedIn([&] { Input::InjectTap(_onCard); }));
}

TEST(ColliderBounds, AFaceDownCardsLengthLiesUpTheScreen) {
  TestSupport::HeadlessApp app;
  Engine::BoxCollider* collider = nullptr;
  app.Open("Bounds", [&](Engine::Scene& scene) {
    Engine::GameObject& card = scene.CreateObject("Card");
    card.transform().SetLocalEulerAngles({90, 180, 0});
    card.transform().localScale = {2, 2, 2};
    collider = &card.AddComponent<Engine::BoxCollider>();
    collider->size = {1, 1.4f, 0.02f};
  });
  Engine::Vector3 size = Utility::BoundsSize(*collider);
  EXPECT_NEAR(size.x, 2, 1e-4f);
  EXPECT_NEAR(size.y, 0.04f, 1e-4f);
  EXPECT_NEAR(size.z, 2.8f, 1e-4f);
}

}  // namespace
}  // namespace Brimvale
