#include "layouts/LayoutKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/TypeScale.h"
#include "presentation/WrappedLabel.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

float LayoutKit::Thumb() {
  if (!Engine::Screen::CurrentDevice().touch) return THUMB;
  return std::max(THUMB, Engine::Screen::PointsForCss(THUMB_CSS));
}

namespace {
constexpr float BACK_BUTTON_WIDTH = 160;
constexpr Vector2 BACK_BUTTON_MARGIN{15, 9};  // from the screen's left and top edges
}  // namespace

Vector2 LayoutKit::BackButtonAt() {
  return {BACK_BUTTON_MARGIN.x + BACK_BUTTON_WIDTH / 2, BACK_BUTTON_MARGIN.y + Thumb() / 2};
}

Vector2 LayoutKit::BackButtonSize() { return {BACK_BUTTON_WIDTH, Thumb()}; }

float LayoutKit::ReadableOnTable(float characterSize) {
  return TypeScale::ReadableOnAnyScreen(characterSize * POINTS_PER_UNIT) / POINTS_PER_UNIT;
}

Engine::TextFit LayoutKit::AmountFit(float minSize) {
  return {minSize,
          {[](const std::string& text) { return Engine::CurrencyFormat::Abbreviate(text); },
           [](const std::string& text) { return Engine::CurrencyFormat::Abbreviate(text, 3); }}};
}

Vector3 LayoutKit::OnTable(float screenX, float screenY, float height) {
  return {(screenX - ScreenArrangement::REFERENCE.x / 2) / POINTS_PER_UNIT, height,
          (ScreenArrangement::REFERENCE.y / 2 - screenY) / POINTS_PER_UNIT};
}

GameObject& LayoutKit::Empty(const std::string& name, GameObject* parent, Vector3 position) {
  GameObject& object = _scene.CreateObject(name, parent);
  object.transform().localPosition = position;
  return object;
}

Engine::Camera& LayoutKit::TableCamera(const std::string& name, Vector3 position, bool isMain, int depth) {
  GameObject& object = Empty(name, nullptr, position);
  auto& camera = object.AddComponent<Engine::Camera>();
  camera.orthographicSize = TABLE_VIEW_SIZE;
  camera.isMain = isMain;
  camera.depth = depth;
  return camera;
}

Engine::SpriteRenderer& LayoutKit::FlatSprite(const std::string& name, GameObject* parent, Engine::SpritePtr sprite,
                                              Vector2 size, Vector3 position, int sortingOrder) {
  GameObject& object = Empty(name, parent, position);
  object.transform().SetLocalEulerAngles({90, 0, 0});
  auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.size = size;
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

Engine::WorldText& LayoutKit::TableLabel(const std::string& name, GameObject* parent, Vector3 position,
                                         float characterSize, Color color, bool bold) {
  GameObject& object = Empty(name, parent, position);
  object.transform().SetLocalEulerAngles({90, 0, 0});
  auto& label = object.AddComponent<Engine::WorldText>();
  label.characterSize = characterSize;
  label.color = color;
  label.bold = bold;
  return label;
}

Engine::UIImage& LayoutKit::Panel(const std::string& name, GameObject* parent, Vector2 center, Vector2 size,
                                  Engine::SpritePtr sprite, Color color) {
  GameObject& object = Empty(name, parent, {center.x, center.y, 0});
  auto& image = object.AddComponent<Engine::UIImage>();
  image.size = size;
  image.sprite = std::move(sprite);
  image.color = color;
  image.sliceBorder = image.sprite ? 28 : 0;
  return image;
}

Engine::UIText& LayoutKit::Text(const std::string& name, GameObject* parent, Vector2 center, Vector2 size,
                                Engine::TextStyle style) {
  GameObject& object = Empty(name, parent, {center.x, center.y, 0});
  auto& text = object.AddComponent<Engine::UIText>();
  text.size = size;
  text.style = style;
  return text;
}

WrappedLabel& LayoutKit::WrappedText(const std::string& name, GameObject* parent, Vector2 center, Vector2 rowSize,
                                     int rows, float rowHeight, Engine::TextStyle style) {
  GameObject& object = Empty(name + "Label", parent, {center.x, center.y, 0});
  auto& label = object.AddComponent<WrappedLabel>();
  label.rowHeight = rowHeight;
  for (int row = 0; row < rows; ++row) {
    Engine::UIText& text = Text(name, &object, {0, 0}, rowSize, style);
    text.fit.minSize = style.size;
    label.rows.push_back(&text);
  }
  return label;
}

LayoutKit::CaptionedButton LayoutKit::Button(const std::string& name, GameObject* parent, Vector2 center, Vector2 size,
                                             Engine::SpritePtr sprite, std::function<void()> onClick, float captionSize,
                                             Color tint) {
  Engine::UIImage& image = Panel(name, parent, center, size, std::move(sprite), tint);
  auto& button = image.gameObject().AddComponent<Engine::UIButton>();
  button.onClick = std::move(onClick);
  Engine::TextStyle style{captionSize, true, Color::White(), Engine::TextAlign::Center};
  Engine::UIText& caption = Text(name + "Text", &image.gameObject(), {0, 0}, {size.x - 16, size.y - 8}, style);
  caption.raycastTarget = false;
  return {&button, &caption};
}

}  // namespace Brimvale
