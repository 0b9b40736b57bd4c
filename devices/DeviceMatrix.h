#pragma once

#include <span>
#include <string_view>

namespace Brimvale::Devices {

// How far each edge of a screen's safe area lies inside its edge, in CSS pixels.
struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
};

// One shape of the device matrix (DeviceMatrix.json): a screen as a browser reports it, in CSS pixels.
struct DeviceShape {
  const char* name;
  const char* form;  // phone, tablet or desktop
  int width, height;
  float pixelRatio;  // device pixels per CSS pixel
  bool touch;        // a finger, not a mouse
  Insets insets;

  // The screen in device pixels, as the game's renderer gets it.
  int PixelWidth() const;
  int PixelHeight() const;
  Insets PixelInsets() const;
};

// Every shape, in the order of the list.
std::span<const DeviceShape> DeviceMatrix();
// The shape of that name, or null.
const DeviceShape* FindDeviceShape(std::string_view name);
// The same device turned a quarter round (its own shape when it does not turn), or null.
const DeviceShape* TurnedDeviceShape(const DeviceShape& shape);

}  // namespace Brimvale::Devices
