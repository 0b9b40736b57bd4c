#include "presentation/ButtonWithCaption.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Brimvale {

ButtonWithCaption::ButtonWithCaption(Engine::UIButton& button, Engine::UIText& text)
    : button(&button), text(&text), textColor(text.style.color) {}

void ButtonWithCaption::Enabled(bool enabled) {
  button->interactable = enabled;
  text->style.color = enabled ? textColor : DISABLED_TEXT_COLOR;
}

}  // namespace Brimvale
