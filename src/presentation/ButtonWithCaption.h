#pragma once

#include "engine/core/Math.h"

namespace Engine {
class UIButton;
class UIText;
}  // namespace Engine

namespace Brimvale {

// A push button and its caption; the caption greys out while the button is disabled.
class ButtonWithCaption {
 public:
  static constexpr Engine::Color DISABLED_TEXT_COLOR = Engine::Color::Grey();

  // Remembers the caption's colour as it is now: enabling always brings it back.
  ButtonWithCaption(Engine::UIButton& button, Engine::UIText& text);

  void Enabled(bool enabled);

 private:
  Engine::UIButton* _button;
  Engine::UIText* _text;
  Engine::Color _textColor;
};

}  // namespace Brimvale
