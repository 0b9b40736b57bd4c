// A piece of the table takes the growth of the screen's orientation, and takes the other's as the
// screen turns, without the screen being built again.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "layouts/TableGrowth.h"
#include "support/HeadlessApp.h"

namespace Brimvale {
namespace {

class TableGrowthTest : public testing::Test {
 protected:
  ~TableGrowthTest() override { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }
  TestSupport::HeadlessApp _app;
};

TEST_F(TableGrowthTest, APieceTakesTheGrowthOfEachOrientationAsTheScreenTurns) {
  Engine::Screen::SetSize({1280, 960});
  _app.Open("TableGrowth", [](Engine::Scene&) {});
  Engine::GameObject& card = _app.app.CurrentScene()->CreateObject("Card");
  auto& growth = card.AddComponent<TableGrowth>();
  growth.lyingDown = 1.2f, growth.upright = 0.9f;
  _app.app.RunFrames(1);
  for (const auto& [size, scale] : {std::pair{Engine::Vector2{960, 1280}, 0.9f}, {{1280, 960}, 1.2f}}) {
    Engine::Screen::SetSize(size);
    _app.app.RunFrames(1);
    EXPECT_FLOAT_EQ(card.transform().localScale.x, scale) << size.x << "x" << size.y;
    EXPECT_FLOAT_EQ(card.transform().localScale.z, scale) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace Brimvale
