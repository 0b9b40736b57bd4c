#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Brimvale {

class WrappedLabel;

// The settings row that chooses the opponents: Classic, Steady or Sharp, one after another on
// each tap, saved at once. Bots sit down with the level chosen when they sit.
class OpponentSettingRow : public Engine::ComponentOf<OpponentSettingRow> {
 public:
  // Provided by the screen's layout.
  WrappedLabel* label = nullptr;
  WrappedLabel* levelText = nullptr;

  void Awake() override { LocalizeScene(); }
  // The captions in the current language; the settings screen calls it after a language change.
  void LocalizeScene();

  void OnNextLevelClicked();
  // Every level's caption in the current language, in the order a tap moves through them.
  static std::vector<std::string> LevelNames();
};

}  // namespace Brimvale
