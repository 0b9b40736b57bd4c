#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace Engine {
class GameObject;
class UIButton;
}  // namespace Engine

namespace Brimvale {

// Keys that press a screen's buttons. A key tries its bindings in the order they were made and
// presses the first whose button could be tapped now, so a key does no more than a tap would.
// The buttons' key caps stay hidden until the player first uses a key.
class KeyboardShortcuts : public Engine::ComponentOf<KeyboardShortcuts> {
 public:
  // The key presses the buttons in turn, when the first of them can be pressed.
  void Bind(Engine::Key key, std::vector<Engine::UIButton*> buttons);
  // A label telling a button's key, shown once a key has been used.
  void AddKeyCap(Engine::GameObject& cap);
  bool KeyCapsShown() const { return _keyCapsShown; }

  void Update() override;

 private:
  struct Binding {
    Engine::Key key;
    std::vector<Engine::UIButton*> buttons;
  };
  void Press(Engine::Key key);
  void ShowKeyCaps(bool shown);

  std::vector<Binding> _bindings;
  std::vector<Engine::GameObject*> _keyCaps;
  bool _keyCapsShown = false;
};

}  // namespace Brimvale
