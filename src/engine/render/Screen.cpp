#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
struct State {
  Vector2 size = Screen::DEFAULT_SIZE;
  int revision = 0;
  float pixelsPerPoint = 1;
};

State& Current() {
  static State state;
  return state;
}
}  // namespace

Vector2 Screen::Size() { return Current().size; }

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

void Screen::SetSize(Vector2 logical) {
  State& state = Current();
  if (state.size == logical) return;
  state.size = logical;
  ++state.revision;
}

float Screen::PixelsPerPoint() { return Current().pixelsPerPoint; }

void Screen::SetPixelsPerPoint(float pixels) {
  if (pixels > 0) Current().pixelsPerPoint = pixels;
}

}  // namespace Engine
