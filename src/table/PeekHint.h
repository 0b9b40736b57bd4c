#pragma once

#include "engine/core/Component.h"
#include "engine/money/Money.h"

namespace Engine {
class UIText;
}

namespace Brimvale {

// The first time a hand is dealt to the human, a hint beside a computer player's hidden
// cards tells that any hidden card can be seen for chips. It is remembered as shown the
// moment it appears, so it never comes back; it goes at the first peek or the hand's end.
class PeekHint : public Engine::ComponentOf<PeekHint> {
 public:
  // Provided by the table screen's layout, on the hint's own plate: what to do, and its price.
  Engine::UIText* hintText = nullptr;
  Engine::UIText* priceText = nullptr;

  void Awake() override { Hide(); }
  void ShowOnce(const Engine::Money& price);
  void Hide();
  bool IsShown() const;
};

}  // namespace Brimvale
