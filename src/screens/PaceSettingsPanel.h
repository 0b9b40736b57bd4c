#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class UIToggle;
}  // namespace Engine

namespace Brimvale {

class WrappedLabel;

// The settings rows for the pace of the table: the game speed, hurrying a hand the
// human has folded, and dealing the next hand by itself. Each choice is saved at once.
class PaceSettingsPanel : public Engine::ComponentOf<PaceSettingsPanel> {
 public:
  // Provided by the screen's layout.
  WrappedLabel* gameSpeedText = nullptr;
  WrappedLabel* gameSpeedValueText = nullptr;
  WrappedLabel* fastForwardAfterFoldText = nullptr;
  Engine::UIToggle* fastForwardAfterFoldToggle = nullptr;
  WrappedLabel* autoDealText = nullptr;
  Engine::UIToggle* autoDealToggle = nullptr;

  void Awake() override;
  // The captions in the current language; the settings screen calls it after a language change.
  void LocalizeScene();

  void OnNextGameSpeedClicked();
  void OnFastForwardAfterFoldClicked();
  void OnAutoDealClicked();
  // Every speed's caption in the current language, in the order a tap moves through them.
  static std::vector<std::string> SpeedNames();
};

}  // namespace Brimvale
