#include "DeviceMatrix.h"

#include <algorithm>
#include <cmath>

namespace Brimvale::Devices {

namespace {
int DevicePixels(float css, float ratio) { return static_cast<int>(std::lround(css * ratio)); }
}  // namespace

int DeviceShape::PixelWidth() const { return DevicePixels(static_cast<float>(width), pixelRatio); }

int DeviceShape::PixelHeight() const { return DevicePixels(static_cast<float>(height), pixelRatio); }

Insets DeviceShape::PixelInsets() const {
  return {insets.top * pixelRatio, insets.right * pixelRatio, insets.bottom * pixelRatio, insets.left * pixelRatio};
}

const DeviceShape* FindDeviceShape(std::string_view name) {
  std::span<const DeviceShape> shapes = DeviceMatrix();
  auto found = std::find_if(shapes.begin(), shapes.end(), [&](const DeviceShape& s) { return s.name == name; });
  return found == shapes.end() ? nullptr : &*found;
}

const DeviceShape* TurnedDeviceShape(const DeviceShape& shape) {
  if (!shape.touch) return &shape;
  std::span<const DeviceShape> shapes = DeviceMatrix();
  auto found = std::find_if(shapes.begin(), shapes.end(), [&](const DeviceShape& s) {
    return s.touch && s.width == shape.height && s.height == shape.width && s.pixelRatio == shape.pixelRatio &&
           std::string_view(s.form) == shape.form;
  });
  return found == shapes.end() ? nullptr : &*found;
}

}  // namespace Brimvale::Devices
