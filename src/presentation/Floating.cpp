#include "presentation/Floating.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Brimvale {

void Floating::StarFloating(float floatingSeconds) {
  _endTime = Engine::Time::Now() + floatingSeconds;
  _starFloating = true;
  if (_startOffset != Engine::Vector3{}) transform().Translate(_startOffset);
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
