#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
struct State {
  Screen::Fit fit{Screen::DEFAULT_SIZE, {}};
  int revision = 0;
  float pixelsPerPoint = 1;
  Screen::Device device;
};

State& Current() {
  static State state;
  return state;
}
}  // namespace

Vector2 Screen::Size() { return Current().fit.size; }

Screen::Insets Screen::SafeInsets() { return Current().fit.insets; }

Rect Screen::SafeArea() {
  const Fit& fit = Current().fit;
  const Insets& in = fit.insets;
  return {in.left, in.top, fit.size.x - in.left - in.right, fit.size.y - in.top - in.bottom};
}

int Screen::Revision() { return Current().revision; }

Vector2 Screen::SizeFor(Vector2 window) {
  if (window.x <= 0 || window.y <= 0) return DEFAULT_SIZE;
  bool portrait = window.y > window.x;
  float aspect = std::clamp(portrait ? window.y / window.x : window.x / window.y, NARROWEST_ASPECT, WIDEST_ASPECT);
  float shortSide = SHORT_SIDE, longSide = SHORT_SIDE * aspect;
  if (longSide < LONG_SIDE) longSide = LONG_SIDE, shortSide = LONG_SIDE / aspect;
  // Whole points, so that a window resized by a pixel does not re-arrange the screen for nothing.
  shortSide = std::round(shortSide), longSide = std::round(longSide);
  return portrait ? Vector2{shortSide, longSide} : Vector2{longSide, shortSide};
}

Screen::Fit Screen::FitFor(Vector2 window, Insets windowInsets) {
  Vector2 safeWindow{window.x - windowInsets.left - windowInsets.right,
                     window.y - windowInsets.top - windowInsets.bottom};
  if (windowInsets == Insets{} || safeWindow.x <= 0 || safeWindow.y <= 0) return {SizeFor(window), {}};
  Vector2 safe = SizeFor(safeWindow);
  float windowPerPoint = std::min(safeWindow.x / safe.x, safeWindow.y / safe.y);
  // A safe area beyond 4:3 to 21:9 holds the layouts' shape in its middle; the rest joins the insets.
  float spareAcross = (safeWindow.x / windowPerPoint - safe.x) / 2;
  float spareDown = (safeWindow.y / windowPerPoint - safe.y) / 2;
  // Whole points, rounded outwards so that controls never reach into an inset.
  auto points = [&](float inset, float spare) { return std::ceil(inset / windowPerPoint + spare); };
  Insets insets{points(windowInsets.top, spareDown), points(windowInsets.right, spareAcross),
                points(windowInsets.bottom, spareDown), points(windowInsets.left, spareAcross)};
  return {{std::round(window.x / windowPerPoint), std::round(window.y / windowPerPoint)}, insets};
}

void Screen::Use(const Fit& fit) {
  State& state = Current();
  if (state.fit.size == fit.size && state.fit.insets == fit.insets) return;
  state.fit = fit;
  ++state.revision;
}

float Screen::PixelsPerPoint() { return Current().pixelsPerPoint; }

void Screen::SetPixelsPerPoint(float pixels) {
  if (pixels > 0) Current().pixelsPerPoint = pixels;
}

Screen::Device Screen::CurrentDevice() { return Current().device; }

void Screen::SetDevice(Device device) {
  State& state = Current();
  if (device.pixelRatio <= 0 || state.device == device) return;
  state.device = device;
  ++state.revision;
}

}  // namespace Engine
