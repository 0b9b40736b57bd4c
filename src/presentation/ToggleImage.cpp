#include "presentation/ToggleImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

namespace Brimvale {

void ToggleImage::Update() {
  auto* toggle = gameObject().GetComponent<Engine::UIToggle>();
  auto* image = gameObject().GetComponent<Engine::UIImage>();
  if (toggle && image) image->sprite = toggle->IsOn() ? onSprite : offSprite;
}

}  // namespace Brimvale
