/*
 * Tests picking in a small scene: a camera above a card lying flat, with an interface button drawn
 * over part of the card. Camera rays are tried against the card's box collider, while simulated
 * touches go through the running app to the button. Each test opens its own scene, which fills a
 * Table with pointers to the parts it needs and a count of clicks.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "support/HeadlessApp.h"
#include "support/Taps.h"

using namespace Engine;

namespace {

struct Table {
  Camera* camera = nullptr;
  BoxCollider* card = nullptr;
  UIButton* button = nullptr;
  int clicks = 0;
};

// Fills t and also returns a copy of it. The click handler keeps a reference to t, so clicks are
// counted in the caller's Table and not in the copy, and t must outlive every tap.
Table BuildTable(Scene& s, Table& t) {
  GameObject& cameraObject = s.CreateObject("Main Camera");
  cameraObject.transform().localPosition = {0, 10, 0};
  t.camera = &cameraObject.AddComponent<Camera>();
  t.camera->isMain = true;
  GameObject& card = s.CreateObject("card");
  card.transform().localPosition = {2, 0, 1};
  card.transform().SetLocalEulerAngles({90, 180, 0});
  t.card = &card.AddComponent<BoxCollider>();
  t.card->size = {1, 1.4f, 0.02f};
  // A button drawn over the card's left half.
  GameObject& button = s.CreateObject("button");
  // The camera has to be in place by now, because the button's position is worked out from where
  // the camera shows the card.
  Vector2 cardOnScreen = t.camera->WorldToScreenPoint({2, 0, 1});
  button.transform().localPosition = {cardOnScreen.x - 30, cardOnScreen.y, 0};
  button.AddComponent<UIImage>().size = {40, 40};
  t.button = &button.AddComponent<UIButton>();
  t.button->onClick = [&t] { ++t.clicks; };
  return t;
}

TEST(HitTest, ACameraRayMeetsATurnedBoxWithinTheDistanceOnly) {
  TestSupport::HeadlessApp h;
  Table t;
  h.Open("HitRay", [&](Scene& s) { BuildTable(s, t); });
  Vector2 center = t.camera->WorldToScreenPoint({2, 0, 1});
  auto hit = t.card->Raycast(t.camera->ScreenPointToRay(center), 100);
  ASSERT_TRUE(hit.has_value());
  // The quarter turn about x stands the card's 0.02 thickness upright, so its upper face is at
  // height 0.01 and the camera at height 10 meets it after 9.99. The 9.5 limit below stops short
  // of that.
  EXPECT_NEAR(*hit, 10 - 0.01f, 1e-4);
  EXPECT_FALSE(t.card->Raycast(t.camera->ScreenPointToRay(center), 9.5f).has_value());
  // The card is 1.4 long along its own y, which lies along the table's z once turned flat.
  float ppu = t.camera->PointsPerUnit();
  EXPECT_TRUE(t.card->Raycast(t.camera->ScreenPointToRay({center.x, center.y - 0.65f * ppu}), 100).has_value());
  // Half the card's length is 0.7 units, so 0.65 is still on it and 0.75 is past its end. Across,
  // half the width is 0.5, which 0.55 misses.
  EXPECT_FALSE(t.card->Raycast(t.camera->ScreenPointToRay({center.x, center.y - 0.75f * ppu}), 100).has_value());
  EXPECT_FALSE(t.card->Raycast(t.camera->ScreenPointToRay({center.x + 0.55f * ppu, center.y}), 100).has_value());
}

TEST(HitTest, ATapOnAnInterfaceElementClicksItAndIsOverTheInterface) {
  TestSupport::HeadlessApp h;
  Table t;
  h.Open("HitUI", [&](Scene& s) { BuildTable(s, t); });
  Vector2 center = t.camera->WorldToScreenPoint({2, 0, 1});
  // The button is 40 points wide and centred 30 left of the card's centre, so it covers offsets
  // -50 to -10. The offset of +20 lies outside it.
  EXPECT_TRUE(EventSystem::IsPointerOverInterface({center.x - 30, center.y}));
  EXPECT_FALSE(EventSystem::IsPointerOverInterface({center.x + 20, center.y}));

  TestSupport::TapAt(h.app, {center.x - 30, center.y});
  EXPECT_EQ(t.clicks, 1);
  t.button->interactable = false;
  TestSupport::TapAt(h.app, {center.x - 30, center.y});
  EXPECT_EQ(t.clicks, 1) << "a button that is not interactable ignores taps";
  t.button->interactable = true;
  t.button->gameObject().SetActive(false);
  h.app.RunFrames(1);  // within the frame of a tap, the answer stays as it was when the tap came
  EXPECT_FALSE(EventSystem::IsPointerOverInterface({center.x - 30, center.y}));
}

TEST(HitTest, APressThatEndsElsewhereDoesNotClick) {
  TestSupport::HeadlessApp h;
  Table t;
  h.Open("HitDrag", [&](Scene& s) { BuildTable(s, t); });
  Vector2 p = t.camera->WorldToScreenPoint({2, 0, 1});
  p.x -= 30;
  TestSupport::Touch(h.app, {0, p, TouchPhase::Began});
  // The finger lifts 200 points to the right, far beyond the button's half width of 20.
  TestSupport::Touch(h.app, {0, {p.x + 200, p.y}, TouchPhase::Ended});
  EXPECT_EQ(t.clicks, 0);
  // The same finger id then makes a whole tap, which shows that the abandoned press leaves nothing
  // behind to block or double the click.
  TestSupport::Touch(h.app, {0, p, TouchPhase::Began});
  TestSupport::Touch(h.app, {0, p, TouchPhase::Ended});
  EXPECT_EQ(t.clicks, 1);
}

}  // namespace
