#include "presentation/Floating.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace Brimvale {

void Floating::StarFloating(float floatingSeconds) {
  _endTime = Engine::Time::Now() + floatingSeconds;
  _starFloating = true;
}

void Floating::Update() {
  if (!_starFloating) return;
  if (Engine::Time::Now() < _endTime) {
    transform().Translate(_speedAndDirection * Engine::Time::DeltaTime());
    return;
  }
  _starFloating = false;
  Engine::Destroy(gameObject());
}

}  // namespace Brimvale
