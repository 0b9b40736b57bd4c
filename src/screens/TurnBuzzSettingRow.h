#pragma once

#include "engine/core/Component.h"

namespace Engine {
class UIText;
class UIToggle;
}  // namespace Engine

namespace Brimvale {

class WrappedLabel;

// The settings row that switches the buzz of the player's turn, offered only on a phone or a
// tablet that can buzz. Switching it on buzzes once, so that the player feels what it gives.
class TurnBuzzSettingRow : public Engine::ComponentOf<TurnBuzzSettingRow> {
 public:
  // Provided by the screen's layout.
  WrappedLabel* label = nullptr;
  Engine::UIToggle* toggle = nullptr;

  void Awake() override;
  // The caption in the current language; the settings screen calls it after a language change.
  void LocalizeScene();

  void OnTurnBuzzClicked();
};

}  // namespace Brimvale
