#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextFit.h"

namespace Engine {
class Camera;
class GameObject;
class Scene;
class SpriteRenderer;
class UIButton;
class UIImage;
class UIText;
class WorldText;
}  // namespace Engine

namespace Brimvale {

class WrappedLabel;

// Small builders shared by the screens' layouts: objects lying on the table,
// labels, and interface panels, buttons and texts, all placed in screen points.
class LayoutKit {
 public:
  explicit LayoutKit(Engine::Scene& scene) : _scene(scene) {}

  // The table seen by a camera at the origin with the default view size: a screen point at height y.
  static Engine::Vector3 OnTable(float screenX, float screenY, float height = 0);
  static constexpr float POINTS_PER_UNIT = 72;  // 720 points over a view ten units high
  static constexpr float TABLE_VIEW_SIZE = 5;

  Engine::GameObject& Empty(const std::string& name, Engine::GameObject* parent = nullptr,
                            Engine::Vector3 position = {});
  Engine::Camera& TableCamera(const std::string& name, Engine::Vector3 position, bool isMain, int depth);
  // An image lying flat, its top toward the far side of the table.
  Engine::SpriteRenderer& FlatSprite(const std::string& name, Engine::GameObject* parent, Engine::SpritePtr sprite,
                                     Engine::Vector2 size, Engine::Vector3 position, int sortingOrder = 0);
  Engine::WorldText& TableLabel(const std::string& name, Engine::GameObject* parent, Engine::Vector3 position,
                                float characterSize, Engine::Color color, bool bold = false);

  // Interface elements; centre and size in screen points, relative to the parent's centre.
  Engine::UIImage& Panel(const std::string& name, Engine::GameObject* parent, Engine::Vector2 center,
                         Engine::Vector2 size, Engine::SpritePtr sprite, Engine::Color color = Engine::Color::White());
  Engine::UIText& Text(const std::string& name, Engine::GameObject* parent, Engine::Vector2 center,
                       Engine::Vector2 size, Engine::TextStyle style);
  // A text broken between words into up to `rows` rows of the box's size, rowHeight apart, centred
  // on center; every row keeps the style's size, down to the fit's least.
  WrappedLabel& WrappedText(const std::string& name, Engine::GameObject* parent, Engine::Vector2 center,
                            Engine::Vector2 rowSize, int rows, float rowHeight, Engine::TextStyle style);
  struct CaptionedButton {
    Engine::UIButton* button;
    Engine::UIText* caption;
  };
  CaptionedButton Button(const std::string& name, Engine::GameObject* parent, Engine::Vector2 center,
                         Engine::Vector2 size, Engine::SpritePtr sprite, std::function<void()> onClick,
                         float captionSize = 24, Engine::Color tint = Engine::Color::White());
  // A table label's character size, in table units, raised to 12 CSS pixels where that is more.
  static float ReadableOnTable(float characterSize);
  // An amount label's fit: it shrinks down to minSize, then abbreviates its amount ("$987.6B"),
  // to three digits where four do not fit ("987 млрд ₽").
  static Engine::TextFit AmountFit(float minSize);
  // The least side of anything tapped on the desktop's 1280x720 window, in points.
  static constexpr float THUMB = 78;
  static constexpr float THUMB_CSS = 44;
  // The least side of anything tapped on this screen: a finger needs 44 CSS pixels on every touch
  // screen, more points than THUMB where a point is small.
  static float Thumb();
  // Back, in the top left corner of every screen that has one, a thumb high.
  static Engine::Vector2 BackButtonAt();
  static Engine::Vector2 BackButtonSize();
  // The tint that gives the neutral button image the game's slate blue.
  static constexpr Engine::Color SLATE{0.32f, 0.42f, 0.62f, 1};

  Engine::Scene& scene() const { return _scene; }

 private:
  Engine::Scene& _scene;
};

}  // namespace Brimvale
