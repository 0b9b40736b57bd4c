/*
 * Builds a full-screen panel centred on the engine's screen size and hands it back to the caller;
 * a plain colour stands in when the picture does not load.
 */
#include "scenes/ScreenBackdrop.h"

#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/UIImage.h"
#include "scenes/LayoutKit.h"

namespace Brimvale {

namespace {
const Engine::Color FELT_GREEN = Engine::Color::FromBytes(20, 84, 50);  // shown if the picture is missing
}

Engine::UIImage& ScreenBackdrop::Build(LayoutKit& kit) {
  constexpr float WIDTH = Engine::Camera::SCREEN_WIDTH, HEIGHT = Engine::Camera::SCREEN_HEIGHT;
  Engine::SpritePtr picture = Engine::Resources::LoadSprite(IMAGE);
  Engine::UIImage& backdrop = kit.Panel("Backdrop", nullptr, {WIDTH / 2, HEIGHT / 2}, {WIDTH, HEIGHT}, picture,
                                        picture ? Engine::Color::White() : FELT_GREEN);
  backdrop.sliceBorder = 0;
  // The panel covers the whole screen, so it must not catch touches.
  backdrop.raycastTarget = false;
  return backdrop;
}

}  // namespace Brimvale
