#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "presentation/ButtonWithCaption.h"

namespace Brimvale {
namespace {

TEST(ButtonWithCaption, DisablingGreysTheCaptionAndEnablingBringsBackItsFirstColour) {
  Engine::UIButton button;
  Engine::UIText caption;
  const Engine::Color gold{1.f, 0.8f, 0.1f, 0.9f};
  caption.style.color = gold;
  ButtonWithCaption pair(button, caption);

  for (int times = 1; times <= 2; ++times) {
    pair.Enabled(false);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(caption.style.color, (Engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
  }
  caption.style.color = Engine::Color::Black();  // changed by someone else meanwhile
  pair.Enabled(true);
  EXPECT_TRUE(button.interactable);
  EXPECT_EQ(caption.style.color, gold);
}

}  // namespace
}  // namespace Brimvale
