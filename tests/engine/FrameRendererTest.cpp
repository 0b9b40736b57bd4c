#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "support/HeadlessApp.h"

using namespace Engine;

namespace {

// A table seen from above with one flat sprite and one interface image of each kind:
// with a picture, without one, and without one but meant as a plain box of colour.
TEST(FrameRenderer, AnImageSpriteOrButtonWithoutAPictureDrawsNothingUnlessItIsAPlainBox) {
  TestSupport::HeadlessApp h;
  auto picture = std::make_shared<Sprite>(Sprite{"Picture", 8, 8, nullptr});
  h.Open("EmptyPictures", [&](Scene& s) {
    GameObject& eye = s.CreateObject("Main Camera");
    eye.transform().localPosition = {0, 10, 0};
    eye.AddComponent<Camera>().isMain = true;
    const struct {
      const char* name;
      bool withPicture;
      bool fillWithoutSprite;
    } kinds[] = {{"Pictured", true, false}, {"Empty", false, false}, {"Box", false, true}};
    float x = -3;
    for (const auto& kind : kinds) {
      GameObject& flat = s.CreateObject(std::string("Sprite") + kind.name);
      flat.transform().localPosition = {x += 2, 0, 0};
      flat.transform().SetLocalEulerAngles({90, 0, 0});
      auto& sprite = flat.AddComponent<SpriteRenderer>();
      sprite.sprite = kind.withPicture ? picture : nullptr;
      sprite.fillWithoutSprite = kind.fillWithoutSprite;

      for (const char* element : {"Image", "Button"}) {
        GameObject& object = s.CreateObject(element + std::string(kind.name));
        object.transform().localPosition = {640, 360, 0};
        auto& image = object.AddComponent<UIImage>();
        image.sprite = kind.withPicture ? picture : nullptr;
        image.fillWithoutSprite = kind.fillWithoutSprite;
        if (std::string(element) == "Button") object.AddComponent<UIButton>();
      }
    }
  });
  const DrawList list = FrameRenderer::Build(*h.app.CurrentScene());
  for (const char* element : {"Sprite", "Image", "Button"}) {
    SCOPED_TRACE(element);
    EXPECT_EQ(list.QuadsFrom(element + std::string("Pictured")).size(), 1u);
    EXPECT_EQ(list.QuadsFrom(element + std::string("Empty")).size(), 0u);
    EXPECT_EQ(list.QuadsFrom(element + std::string("Box")).size(), 1u);
  }
}

}  // namespace
