#include "engine/ui/UIButton.h"

namespace Engine {

void UIButton::Click() {
  if (interactable && IsActiveAndEnabled() && onClick) onClick();
}

void UIToggle::SetIsOn(bool on, bool notify) {
  if (_isOn == on) return;
  _isOn = on;
  if (notify && onValueChanged) onValueChanged(on);
}

}  // namespace Engine
