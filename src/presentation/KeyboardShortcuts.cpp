#include "presentation/KeyboardShortcuts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"

namespace Brimvale {

void KeyboardShortcuts::Bind(Engine::Key key, std::vector<Engine::UIButton*> buttons) {
  _bindings.push_back({key, std::move(buttons)});
}

void KeyboardShortcuts::AddKeyCap(Engine::GameObject& cap) {
  _keyCaps.push_back(&cap);
  cap.SetActive(_keyCapsShown);
}

void KeyboardShortcuts::Update() {
  const std::vector<Engine::Key> pressed = Engine::Input::Current().keysPressed;
  if (pressed.empty()) return;
  if (!_keyCapsShown) ShowKeyCaps(true);
  for (Engine::Key key : pressed) Press(key);
}

void KeyboardShortcuts::Press(Engine::Key key) {
  for (const Binding& binding : _bindings) {
    if (binding.key != key || !binding.buttons.front()->CanClick()) continue;
    for (Engine::UIButton* button : binding.buttons) button->Click();
    return;
  }
}

void KeyboardShortcuts::ShowKeyCaps(bool shown) {
  _keyCapsShown = shown;
  for (Engine::GameObject* cap : _keyCaps) cap->SetActive(shown);
}

}  // namespace Brimvale
