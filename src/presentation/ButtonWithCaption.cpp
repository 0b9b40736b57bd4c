#include "presentation/ButtonWithCaption.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Brimvale {

ButtonWithCaption::ButtonWithCaption(Engine::UIButton& button, Engine::UIText& text)
    : _button(&button), _text(&text), _textColor(text.style.color) {}

void ButtonWithCaption::Enabled(bool enabled) {
  _button->interactable = enabled;
  _text->style.color = enabled ? _textColor : DISABLED_TEXT_COLOR;
}

}  // namespace Brimvale
