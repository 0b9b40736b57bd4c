#pragma once

#include <stdexcept>

namespace Engine {

// There is no display to show the window on; the message names the ways to run without one.
class NoDisplayError : public std::runtime_error {
 public:
  NoDisplayError();
};

// Keeps the window off the screens SDL falls back to when no display is reachable (its offscreen
// and dummy drivers), where the game would play on with nobody to see it.
class VisibleDisplay {
 public:
  // Before SDL starts: with no window system, only the console's own display is tried, and with
  // neither, NoDisplayError.
  static void ChooseBeforeStart();
  // Once SDL has started: NoDisplayError when it chose a screen nobody sees.
  static void Require();
};

}  // namespace Engine
