// The device matrix every layout test reads: each phone and tablet is there both ways round, the
// notch turning with it, and each shape is one the logical screen fits without bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DeviceMatrix.h"

namespace Brimvale::Devices {
namespace {

TEST(DeviceMatrixTest, EveryPhoneAndTabletIsListedBothWaysRoundWithItsInsetsTurned) {
  int touchShapes = 0;
  for (const DeviceShape& shape : DeviceMatrix()) {
    if (!shape.touch) continue;
    ++touchShapes;
    const DeviceShape* turned = TurnedDeviceShape(shape);
    ASSERT_NE(turned, nullptr) << shape.name << " is not listed the other way round";
    const DeviceShape& upright = shape.height > shape.width ? shape : *turned;
    const DeviceShape& sideways = shape.height > shape.width ? *turned : shape;
    EXPECT_EQ(upright.insets.left + upright.insets.right, 0) << upright.name << ": upright, the notch is at the top";
    EXPECT_EQ(sideways.insets.top, 0) << sideways.name << ": sideways, the notch is at a side";
    EXPECT_EQ(upright.insets.top > 0, sideways.insets.left > 0 && sideways.insets.right > 0) << upright.name;
    EXPECT_EQ(upright.insets.bottom > 0, sideways.insets.bottom > 0)
        << upright.name << ": the home bar stays at the bottom";
  }
  EXPECT_GE(touchShapes, 22) << "eleven phones and tablets, each both ways round";
}

TEST(DeviceMatrixTest, ShapesAreFoundByName) {
  const DeviceShape* notched = FindDeviceShape("NotchedPhone390x844Upright");
  ASSERT_NE(notched, nullptr);
  EXPECT_EQ(notched->PixelWidth(), 1170);
  EXPECT_EQ(notched->PixelInsets().top, 141);
  EXPECT_EQ(FindDeviceShape("Phone1x1"), nullptr);
}

}  // namespace
}  // namespace Brimvale::Devices
