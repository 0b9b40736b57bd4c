#pragma once

#include "engine/ui/Arrangement.h"

namespace Brimvale {

class LayoutKit;

// The notice that the game's changes are not being saved, placed where each screen has room
// for it in both orientations, clear of every control and text.
class StorageNoticeLayout {
 public:
  // The lobby and the store: lying down across the top between the corner buttons, upright
  // between the game's name and the cards under it.
  static void OnMenu(LayoutKit& kit);
  // The table: lying down at the top under the stakes, between the top seats; upright between
  // the player's seat and the betting buttons.
  static void OnTable(LayoutKit& kit);

 private:
  static void Build(LayoutKit& kit, Engine::Anchored landscape, Engine::Anchored portrait, float lyingDownWidth,
                    float uprightWidth);
};

}  // namespace Brimvale
