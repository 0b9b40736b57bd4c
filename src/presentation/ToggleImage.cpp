#include "presentation/ToggleImage.h"

#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"

namespace Brimvale {

void ToggleImage::Update() {
  auto* toggle = gameObject().GetComponent<Engine::UIToggle>();
  auto* image = gameObject().GetComponent<Engine::UIImage>();
  if (toggle && image) image->sprite = toggle->IsOn() ? onSprite : offSprite;
}

}  // namespace Brimvale
