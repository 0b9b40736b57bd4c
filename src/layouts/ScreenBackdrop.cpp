#include "layouts/ScreenBackdrop.h"

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/ScreenArrangement.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

namespace {
const Engine::Color FELT_GREEN = Engine::Color::FromBytes(20, 84, 50);  // shown if the picture is missing
const Engine::Color SUBTITLE_COLOR = Engine::Color::FromBytes(243, 231, 196);
constexpr Engine::Color SUBTITLE_SHADOW{0, 0, 0, 0.5f};
constexpr Engine::Vector2 SUBTITLE_CENTER{640, 206};  // under the game's name on the picture
constexpr Engine::Vector2 SUBTITLE_SIZE{900, 40};
constexpr Engine::Vector2 SHADOW_OFFSET{2, 3};

// The kind of game under its name, in the player's language, with a soft shadow behind it.
void Subtitle(LayoutKit& kit) {
  auto line = [&kit](const char* name, Engine::Vector2 center, Engine::Color color) {
    Engine::UIText& text = kit.Text(name, nullptr, center, SUBTITLE_SIZE, {26, true, color, Engine::TextAlign::Center});
    text.text = LocalizedStrings::GAME_SUBTITLE();
    text.raycastTarget = false;
  };
  line("SubtitleShadow", SUBTITLE_CENTER + SHADOW_OFFSET, SUBTITLE_SHADOW);
  line("Subtitle", SUBTITLE_CENTER, SUBTITLE_COLOR);
}
}  // namespace

Engine::UIImage& ScreenBackdrop::Build(LayoutKit& kit) {
  constexpr float WIDTH = ScreenArrangement::REFERENCE.x, HEIGHT = ScreenArrangement::REFERENCE.y;
  Engine::SpritePtr picture = Engine::Resources::LoadSprite(IMAGE);
  Engine::UIImage& backdrop = kit.Panel("Backdrop", nullptr, {WIDTH / 2, HEIGHT / 2}, {WIDTH, HEIGHT}, picture,
                                        picture ? Engine::Color::White() : FELT_GREEN);
  backdrop.sliceBorder = 0;
  backdrop.raycastTarget = false;
  ScreenArrangement::FillScreen(backdrop.gameObject(), false);
  Subtitle(kit);
  return backdrop;
}

}  // namespace Brimvale
