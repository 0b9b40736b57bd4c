#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Engine {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct WorldItem {
  int sortingOrder;
  float height;
  std::size_t order;
  DrawCommand command;
};

void CollectActive(const GameObject& object, std::vector<const GameObject*>& out) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  out.push_back(&object);
  for (auto& child : object.Children()) CollectActive(*child, out);
}

bool OnScreen(const Vector2 (&corners)[4]) {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector2& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  Vector2 screen = Screen::Size();
  return maxX >= 0 && minX <= screen.x && maxY >= 0 && minY <= screen.y;
}

void AddSprite(const Camera& camera, const SpriteRenderer& renderer, std::size_t order, std::vector<WorldItem>& items) {
  const Transform& t = renderer.transform();
  Vector3 facing = t.Rotation() * Vector3{0, 0, -1};
  if (facing.y <= 1e-4f || renderer.color.a <= 0 || (!renderer.sprite && !renderer.fillWithoutSprite)) return;
  float w = renderer.size.x / 2, h = renderer.size.y / 2;
  QuadCommand quad;
  quad.sprite = renderer.sprite;
  quad.tint = renderer.color;
  quad.source = renderer.gameObject().Name();
  const Vector3 local[4] = {{-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}};
  for (int i = 0; i < 4; ++i) quad.corners[i] = camera.WorldToScreenPoint(t.TransformPoint(local[i]));
  if (!OnScreen(quad.corners)) return;
  items.push_back({renderer.sortingOrder, t.Position().y, order, std::move(quad)});
}

void AddWorldText(const Camera& camera, const WorldText& label, std::size_t order, std::vector<WorldItem>& items) {
  if (label.text.empty() || label.color.a <= 0) return;
  // Measured as this view draws it, so that the glyphs fill the box a second view (the hand
  // rankings') gives them just as the main view's.
  float ppu = camera.PointsPerUnit();
  WorldText::Bounds bounds = label.TextBoundsAt(ppu);
  Vector2 center = camera.WorldToScreenPoint(bounds.center);
  float width = bounds.size.x * ppu, height = bounds.size.z * ppu;
  TextCommand text;
  text.text = label.ShownText();
  text.style = {height, label.bold, label.color, TextAlign::Center};
  text.box = {center.x - width / 2, center.y - height * 0.6f, width, height * 1.2f};
  text.source = label.gameObject().Name();
  Vector2 screen = Screen::Size();
  if (text.box.x > screen.x || text.box.x + width < 0 || text.box.y > screen.y || text.box.y + text.box.height < 0)
    return;
  items.push_back({label.sortingOrder, label.transform().Position().y, order, std::move(text)});
}

// What a frame draws, each component sorted out once by its exact type (every drawing component
// is final, so that is its kind): far cheaper than trying a cast for each kind on every
// component, once more for each camera.
struct Drawables {
  // A sprite or a label on the table, with the place of its object in the hierarchy.
  struct OnTable {
    const Component* component;
    bool isSprite;
    std::size_t order;
  };
  // A picture or a text of the interface, and the button of its object if it has one.
  struct OnInterface {
    const Component* component;
    bool isImage;
    const UIButton* button;
  };
  std::vector<const Camera*> cameras;
  std::vector<OnTable> onTable;
  std::vector<OnInterface> onInterface;

  explicit Drawables(const std::vector<const GameObject*>& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const UIButton* button = nullptr;
      for (auto& component : objects[i]->Components()) {
        const Component& kind = *component;
        if (typeid(kind) == typeid(UIButton)) {
          button = static_cast<const UIButton*>(component.get());
          break;
        }
      }
      for (auto& component : objects[i]->Components()) {
        if (!component->enabled) continue;
        const Component& kind = *component;
        const std::type_info& type = typeid(kind);
        if (type == typeid(Camera)) cameras.push_back(static_cast<const Camera*>(component.get()));
        if (type == typeid(SpriteRenderer) || type == typeid(WorldText))
          onTable.push_back({component.get(), type == typeid(SpriteRenderer), i});
        if (type == typeid(UIImage) || type == typeid(UIText))
          onInterface.push_back({component.get(), type == typeid(UIImage), button});
      }
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  }
};

void AddCameraView(const Camera& camera, bool first, const Drawables& drawables, DrawList& list) {
  if (camera.clearsBackground) {
    if (first) {
      list.commands.emplace_back(ClearCommand{camera.backgroundColor});
    } else {
      QuadCommand cover;
      cover.tint = camera.backgroundColor;
      Vector2 screen = Screen::Size();
      cover.corners[0] = {0, 0}, cover.corners[1] = {screen.x, 0};
      cover.corners[2] = {screen.x, screen.y}, cover.corners[3] = {0, screen.y};
      cover.source = camera.gameObject().Name();
      list.commands.emplace_back(std::move(cover));
    }
  }
  std::vector<WorldItem> items;
  for (const Drawables::OnTable& drawable : drawables.onTable) {
    if (drawable.isSprite) {
      AddSprite(camera, *static_cast<const SpriteRenderer*>(drawable.component), drawable.order, items);
    } else {
      AddWorldText(camera, *static_cast<const WorldText*>(drawable.component), drawable.order, items);
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.height != b.height) return a.height < b.height;
    return a.order < b.order;
  });
  for (auto& item : items) list.commands.push_back(std::move(item.command));
}

void AddImage(const UIImage& image, const UIButton* button, DrawList& list) {
  if (image.color.a <= 0 || (!image.sprite && !image.fillWithoutSprite)) return;
  Rect r = image.ScreenRect();
  QuadCommand quad;
  quad.sprite = image.sprite;
  quad.tint = button && !button->interactable ? Multiply(image.color, button->disabledTint) : image.color;
  quad.sliceBorder = image.sliceBorder;
  quad.corners[0] = {r.x, r.y}, quad.corners[1] = {r.x + r.width, r.y};
  quad.corners[2] = {r.x + r.width, r.y + r.height}, quad.corners[3] = {r.x, r.y + r.height};
  quad.source = image.gameObject().Name();
  list.commands.emplace_back(std::move(quad));
}

void AddText(const UIText& label, DrawList& list) {
  if (label.text.empty() || label.style.color.a <= 0) return;
  TextCommand text{label.text, label.ScreenRect(), label.style, label.gameObject().Name()};
  TextFit::Shown shown = label.Shown();
  text.text = std::move(shown.text);
  text.style.size = shown.size;
  list.commands.emplace_back(std::move(text));
}

void AddInterface(const Drawables& drawables, DrawList& list) {
  for (const Drawables::OnInterface& drawable : drawables.onInterface) {
    if (drawable.isImage) {
      AddImage(*static_cast<const UIImage*>(drawable.component), drawable.button, list);
    } else {
      AddText(*static_cast<const UIText*>(drawable.component), list);
    }
  }
}

}  // namespace

DrawList FrameRenderer::Build(const Scene& scene) {
  std::vector<const GameObject*> objects;
  for (auto& root : scene.Roots()) CollectActive(*root, objects);
  const Drawables drawables(objects);

  DrawList list;
  if (drawables.cameras.empty()) list.commands.emplace_back(ClearCommand{Color::Black()});
  for (std::size_t i = 0; i < drawables.cameras.size(); ++i)
    AddCameraView(*drawables.cameras[i], i == 0, drawables, list);
  AddInterface(drawables, list);
  return list;
}

}  // namespace Engine
