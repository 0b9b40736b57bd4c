// The rules every layout reads, on each shape of the device matrix as its renderer sees it: the
// kind of device, the least text and the least target, in CSS pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DeviceMatrix.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "layouts/FormFactor.h"
#include "layouts/LayoutKit.h"
#include "layouts/TableGrowth.h"
#include "layouts/TableParts.h"
#include "layouts/TypeScale.h"
#include "platform/sdl/OffscreenPlatform.h"

namespace Brimvale {
namespace Devices {
// A failing case names its shape.
void PrintTo(const DeviceShape& shape, std::ostream* out) { *out << shape.name; }
}  // namespace Devices

namespace {

using Devices::DeviceShape;

class FormFactorTest : public testing::TestWithParam<DeviceShape> {
 protected:
  FormFactorTest() {
    Engine::Screen::SetDevice({GetParam().pixelRatio, GetParam().touch});
    const Devices::Insets insets = GetParam().PixelInsets();
    _platform.SetSafeInsets({insets.top, insets.right, insets.bottom, insets.left});
  }
  ~FormFactorTest() override {
    Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE);
    Engine::Screen::SetDevice({});
    Engine::Screen::SetPixelsPerPoint(1);
  }
  static float Css(float points) { return points * Engine::Screen::CssPixelsPerPoint(); }

  Engine::OffscreenPlatform _platform{GetParam().PixelWidth(), GetParam().PixelHeight(),
                                      Engine::Resources::Root() / "Fonts", Engine::OffscreenPlatform::Drawing::Nothing};
};

const char* FormName(FormFactor::Form form) {
  switch (form) {
    case FormFactor::Form::Phone: return "phone";
    case FormFactor::Form::Tablet: return "tablet";
    case FormFactor::Form::Desktop: return "desktop";
  }
  return "";
}

TEST_P(FormFactorTest, TheDeviceIsTheFormTheMatrixNames) {
  EXPECT_STREQ(FormName(FormFactor::Current()), GetParam().form);
  EXPECT_NEAR(Css(std::min(Engine::Screen::Width(), Engine::Screen::Height())),
              std::min(GetParam().width, GetParam().height), 1.5f);
}

// The least text reads 12 CSS pixels and the least target takes a 44-pixel thumb on every touch
// screen; the desktop keeps its own sizes whatever its window.
TEST_P(FormFactorTest, TheLeastTextAndTargetHoldInCssPixels) {
  EXPECT_GE(Css(TypeScale::Least()), TypeScale::LEAST_CSS - 0.01f);
  EXPECT_EQ(TypeScale::Readable(TypeScale::DISPLAY), TypeScale::DISPLAY);
  if (GetParam().touch) {
    EXPECT_GE(Css(LayoutKit::Thumb()), LayoutKit::THUMB_CSS - 0.01f);
  } else {
    EXPECT_EQ(LayoutKit::Thumb(), LayoutKit::THUMB);
    EXPECT_EQ(TypeScale::Least(), TypeScale::FINE);
  }
}

// The shapes held sideways, and the desktops.
class LyingDownFormFactorTest : public FormFactorTest {};

// Lying down, a tablet's screen is taller than the 1280x720 table: its seats stand as far apart as
// the same share of its height, while a phone or a desktop keeps the table's own distances.
TEST_P(LyingDownFormFactorTest, ATabletLyingDownSpreadsTheSeatsOverItsHeight) {
  ASSERT_FALSE(Engine::Screen::IsPortrait());
  const Engine::Vector2 topSeat = TableParts::SeatCenters()[0], player = TableParts::SeatCenters()[2];
  const auto y = [](Engine::Vector2 point) { return TableParts::LyingDown(point).At(Engine::Screen::SafeArea()).y; };
  const float span = y(player) - y(topSeat), tableSpan = player.y - topSeat.y;
  if (FormFactor::IsTablet())
    EXPECT_NEAR(span / Engine::Screen::SafeArea().height, tableSpan / Engine::Screen::DEFAULT_SIZE.y, 0.001f);
  else
    EXPECT_FLOAT_EQ(span, tableSpan);
}

// A tablet's table grows with its screen, and no faster than the screen's height outgrows the
// 1280x720 table's, so that no two of its pieces come closer from above or below; a phone's and a
// desktop's keep the table's size.
TEST_P(FormFactorTest, OnlyATabletGrowsItsTableAndNoFasterThanItsHeight) {
  const float growth = TableGrowth::LyingDown();
  if (!FormFactor::IsTablet()) {
    EXPECT_EQ(growth, 1);
    return;
  }
  const float taller = std::min(Engine::Screen::Width(), Engine::Screen::Height()) / Engine::Screen::DEFAULT_SIZE.y;
  EXPECT_GT(growth, 1);
  EXPECT_LE(growth, taller);
}

std::string NameOf(const testing::TestParamInfo<DeviceShape>& info) { return info.param.name; }

std::vector<DeviceShape> ShapesLyingDown() {
  std::vector<DeviceShape> shapes;
  for (const DeviceShape& shape : Devices::DeviceMatrix())
    if (shape.width >= shape.height) shapes.push_back(shape);
  return shapes;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, FormFactorTest,
                         testing::ValuesIn(Devices::DeviceMatrix().begin(), Devices::DeviceMatrix().end()), NameOf);
INSTANTIATE_TEST_SUITE_P(EveryShape, LyingDownFormFactorTest, testing::ValuesIn(ShapesLyingDown()), NameOf);

}  // namespace
}  // namespace Brimvale
