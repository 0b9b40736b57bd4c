#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// A push button: a tap that begins and ends on its object's interface element
// calls onClick, while the button is interactable. Its image (a UIImage on the
// same object) is dimmed while it is not.
class UIButton final : public ComponentOf<UIButton> {
 public:
  bool interactable = true;
  std::function<void()> onClick;
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.75f};

  // Whether a tap would call onClick now.
  bool CanClick() const;
  void Click();
};

// An on/off switch: a tap flips it and tells onValueChanged.
class UIToggle : public ComponentOf<UIToggle> {
 public:
  bool interactable = true;
  std::function<void(bool)> onValueChanged;

  bool IsOn() const { return _isOn; }
  // Sets the state; tells the handler only when the state changes and notify is set.
  void SetIsOn(bool on, bool notify = true);
  void Click() { SetIsOn(!_isOn); }

 private:
  bool _isOn = false;
};

}  // namespace Engine
