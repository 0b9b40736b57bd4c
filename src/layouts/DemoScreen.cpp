#include "layouts/DemoScreen.h"

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetNames.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/DemoShuttle.h"
#include "layouts/ScreenArrangement.h"

namespace Brimvale {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Scene;
using Engine::Vector2;
using Engine::Vector3;

constexpr Color FELT = {0.06f, 0.34f, 0.19f, 1};
constexpr Color GOLD = {0.98f, 0.82f, 0.36f, 1};
constexpr Color CARD_FALLBACK = {0.95f, 0.93f, 0.88f, 1};
constexpr float CARD_HEIGHT = 2.1f;
constexpr float VIEW_HALF_HEIGHT = 5;  // world units: the felt image fills the view
constexpr int CARD_IMAGES[] = {0, 12, 25, 38, 51};

// Lying flat on the table, image top toward the far side.
Quaternion FaceUp() { return Quaternion::Euler(90, 0, 0); }

GameObject& Flat(Scene& scene, const std::string& name, Engine::SpritePtr sprite, Vector2 size, Vector3 position,
                 Color fallback, int sortingOrder) {
  GameObject& object = scene.CreateObject(name);
  object.transform().localPosition = position;
  object.transform().localRotation = FaceUp();
  auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  // Without the generated art the same places show as plain coloured quads.
  renderer.color = renderer.sprite ? Color::White() : fallback;
  renderer.fillWithoutSprite = true;
  renderer.size = size;
  renderer.sortingOrder = sortingOrder;
  return object;
}

Vector2 CardSize(const Engine::SpritePtr& sprite) {
  float aspect =
      sprite && sprite->height > 0 ? static_cast<float>(sprite->width) / static_cast<float>(sprite->height) : 0.7f;
  return {CARD_HEIGHT * aspect, CARD_HEIGHT};
}

void BuildTable(Scene& scene) {
  GameObject& eye = scene.CreateObject("Main Camera");
  eye.transform().localPosition = {0, 10, 0};
  auto& camera = eye.AddComponent<Engine::Camera>();
  camera.orthographicSize = VIEW_HALF_HEIGHT;
  camera.backgroundColor = FELT;
  camera.isMain = true;

  if (auto felt = Engine::Resources::LoadSprite(AssetNames::TABLE)) {
    float height = 2 * VIEW_HALF_HEIGHT,
          width = height * ScreenArrangement::REFERENCE.x / ScreenArrangement::REFERENCE.y;
    Flat(scene, "Table", felt, {width, height}, {0, 0, 0}, FELT, -10);
  }

  constexpr float GAP = 0.35f;
  std::vector<Engine::SpritePtr> cards;
  float rowWidth = -GAP;
  for (int image : CARD_IMAGES) {
    cards.push_back(Engine::Resources::LoadSprite(AssetNames::CardImage(image)));
    rowWidth += CardSize(cards.back()).x + GAP;
  }
  float left = -rowWidth / 2;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Vector2 size = CardSize(cards[i]);
    GameObject& card = Flat(scene, AssetNames::CARD_PREFIX + std::to_string(CARD_IMAGES[i]), cards[i], size,
                            {left + size.x / 2, 0.1f, 0.9f}, CARD_FALLBACK, 0);
    // The last card is dimmed the way a folded hand is, to show the tint.
    if (i + 1 == cards.size()) card.GetComponent<Engine::SpriteRenderer>()->color = Color{0.55f, 0.55f, 0.6f, 1};
    left += size.x + GAP;
  }

  auto& chip =
      Flat(scene, "Shuttle", Engine::Resources::LoadSprite(AssetNames::CHIP), {0.9f, 0.9f}, {-6, 0.2f, -1.6f}, GOLD, 1);
  auto& shuttle = chip.AddComponent<DemoShuttle>();
  shuttle.from = {-6, 0.2f, -1.6f};
  shuttle.to = {2.5f, 0.2f, -1.6f};

  GameObject& title = scene.CreateObject("Title");
  title.transform().localPosition = {0, 0.3f, 3.3f};
  auto& label = title.AddComponent<Engine::WorldText>();
  label.text = "Brimvale Hold'em  \xE2\x99\xA0 \xE2\x99\xA5 \xE2\x99\xA6 \xE2\x99\xA3";
  label.characterSize = 0.7f;
  label.bold = true;
  label.color = GOLD;
}

Engine::UIText& Label(Scene& scene, const std::string& name, GameObject* parent, Vector2 offset, Vector2 size,
                      Engine::TextStyle style, const std::string& text) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().localPosition = {offset.x, offset.y, 0};
  auto& label = object.AddComponent<Engine::UIText>();
  label.size = size;
  label.style = style;
  label.text = text;
  return label;
}

void BuildPanel(Scene& scene) {
  GameObject& panel = scene.CreateObject("Panel");
  panel.transform().localPosition = {1040, 590, 0};
  auto& image = panel.AddComponent<Engine::UIImage>();
  image.sprite = Engine::Resources::LoadSprite(AssetNames::PANEL);
  image.color = image.sprite ? Color::White() : Color{0.1f, 0.12f, 0.16f, 0.9f};
  image.fillWithoutSprite = true;
  image.sliceBorder = 24;
  image.size = {400, 200};

  Label(scene, "Heading", &panel, {0, -66}, {360, 40}, {26, true, GOLD, Engine::TextAlign::Center}, "Engine demo");
  auto& pressed = Label(scene, "PressedLabel", &panel, {0, -20}, {340, 32},
                        {22, false, Color::White(), Engine::TextAlign::Left}, DemoScreen::NOT_PRESSED_TEXT);

  GameObject& button = scene.CreateObject("PressButton", &panel);
  button.transform().localPosition = {0, 44, 0};
  auto& face = button.AddComponent<Engine::UIImage>();
  face.sprite = Engine::Resources::LoadSprite(AssetNames::BUTTON_GREEN);
  face.color = face.sprite ? Color::White() : Color{0.16f, 0.55f, 0.27f, 1};
  face.fillWithoutSprite = true;
  face.sliceBorder = 16;
  face.size = {220, 64};
  auto& control = button.AddComponent<Engine::UIButton>();
  auto presses = std::make_shared<int>(0);
  Engine::UIText* target = &pressed;
  control.onClick = [presses, target] {
    ++*presses;
    target->text = fmt::format("Pressed {} time{}", *presses, *presses == 1 ? "" : "s");
  };
  Label(scene, "Caption", &button, {0, 0}, {200, 56}, {26, true, Color::White(), Engine::TextAlign::Center},
        "Press me");
}

}  // namespace

void DemoScreen::Build(Engine::Scene& scene) {
  BuildTable(scene);
  BuildPanel(scene);
}

}  // namespace Brimvale
