#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class UIImage;
}

namespace Brimvale {

class WrappedLabel;

// Two choices of a panel, each a heading and a button that a tap moves on, laid out from what
// they say in the language in use: side by side, each as wide as its longest word needs, while
// both fit across the panel; otherwise one choice a row, its heading at the left and its button
// at the right, the buttons as wide as the longest caption either may show. Headings and captions
// may take two rows. Laid out again whenever the language changes their words.
class ChoicePairLayout : public Engine::ComponentOf<ChoicePairLayout> {
 public:
  struct Choice {
    WrappedLabel* heading = nullptr;
    Engine::UIImage* button = nullptr;
    WrappedLabel* caption = nullptr;
    // Every caption the button may show, in the language in use.
    std::function<std::vector<std::string>()> captions;
  };
  // Provided by the layout, in screen points: the choices, the width they share (centred on this
  // object), a button's height (the height of a row), the gap between neighbours and the button's
  // rim round its caption, both sides together.
  std::array<Choice, 2> choices;
  float width = 0;
  float buttonHeight = 0;
  float gap = 8;
  float captionRim = 16;

  void Update() override;

 private:
  void Arrange();
  void SideBySideIn(const std::array<float, 2>& needs);
  void RowEach(const std::array<float, 2>& headings, const std::array<float, 2>& captions);
  std::string _arrangedFor;
};

}  // namespace Brimvale
