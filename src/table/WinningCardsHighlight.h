#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Brimvale {

class Card;

// For a moment at a showdown the five winning cards stand out: each slides a little
// toward the top of the view, and every other card in play is dimmed. Clear puts every
// card back as it was, dimmed or not and where it lay.
class WinningCardsHighlight {
 public:
  static constexpr float RAISE = 0.18f;  // table units toward the far side

  void Show(const std::vector<Card*>& winning, const std::vector<Card*>& inPlay);
  void Clear();
  bool IsShown() const { return !_changed.empty(); }

 private:
  struct Changed {
    Card* card = nullptr;
    bool dim = false;
    Engine::Vector3 position;
  };
  std::vector<Changed> _changed;
};

}  // namespace Brimvale
