/*
 * Sets the image's sprite for the current orientation, and again whenever the screen's revision
 * differs from the last one shown.
 */
#include "layouts/OrientedPicture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"

namespace Brimvale {

void OrientedPicture::Update() {
  if (_shownRevision != Engine::Screen::Revision()) Show();
}

void OrientedPicture::Show() {
  // Recorded even if no image is found, so Update waits for the next revision.
  _shownRevision = Engine::Screen::Revision();
  if (auto* image = gameObject().GetComponent<Engine::UIImage>())
    image->sprite = Engine::Screen::IsPortrait() ? portrait : landscape;
}

}  // namespace Brimvale
