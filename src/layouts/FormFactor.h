#pragma once

namespace Brimvale {

// What kind of device the game is played on, which decides the layout a screen takes: a mouse
// makes a desktop at any size, and a touch screen is a tablet once its short side holds 600 CSS
// pixels, room for a tablet's larger cards and controls rather than a phone's layout spread out.
class FormFactor {
 public:
  enum class Form { Phone, Tablet, Desktop };
  static constexpr float TABLET_SHORT_SIDE_CSS = 600;

  static Form Current();
  static bool IsPhone() { return Current() == Form::Phone; }
  static bool IsTablet() { return Current() == Form::Tablet; }
  static bool IsDesktop() { return Current() == Form::Desktop; }
};

}  // namespace Brimvale
