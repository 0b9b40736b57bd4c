#pragma once

#include "engine/core/Component.h"

namespace Brimvale {

// How much larger a piece of the table (a seat, a card, the board, a bet) stands than on the
// 1280x720 table, in each orientation, kept as the screen turns. A tablet lying down is taller than
// that table: its pieces take half the extra height, and the gaps between them the other half, so
// that no two come closer than on the 1280x720 table from above or below.
class TableGrowth : public Engine::ComponentOf<TableGrowth> {
 public:
  float lyingDown = 1;
  float upright = 1;

  // The growth of this screen's table lying down: 1 but on a tablet.
  static float LyingDown();

  void Awake() override { Grow(); }
  void Update() override;

 private:
  void Grow();

  int _grownRevision = -1;
};

}  // namespace Brimvale
