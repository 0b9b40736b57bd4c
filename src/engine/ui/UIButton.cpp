#include "engine/ui/UIButton.h"

namespace Engine {

bool UIButton::CanClick() const { return interactable && IsActiveAndEnabled() && onClick; }

void UIButton::Click() {
  if (CanClick()) onClick();
}

void UIToggle::SetIsOn(bool on, bool notify) {
  if (_isOn == on) return;
  _isOn = on;
  if (notify && onValueChanged) onValueChanged(on);
}

}  // namespace Engine
