#pragma once

namespace Brimvale {

// The sizes of the screens' texts, in screen points. A phone's 412-pixel side holds the
// screen's 720 points, so a point there is 0.57 dp: the least size, 21 points, still reads
// 12 dp, and no text is set or shrunk below it.
struct TypeScale {
  static constexpr float FINE = 21;     // notes, switch labels, and the floor of every fitted text
  static constexpr float CAPTION = 24;  // buttons' captions and the rows of a panel
  static constexpr float BODY = 26;     // headings of a chooser, a panel's figures, the kind of game
  static constexpr float HEADING = 30;  // an offer's main line, the wallet
  static constexpr float TITLE = 42;    // a screen's name
  static constexpr float DISPLAY = 46;  // Play
};

}  // namespace Brimvale
