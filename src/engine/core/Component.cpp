/*
 * Gives components access to their object's transform, activity and scene.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

// Requires an owning object.
Transform& Component::transform() const { return _gameObject->transform(); }

// A component without an object counts as inactive.
bool Component::IsActiveAndEnabled() const { return enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

void Component::StartRoutine(Routine routine) {
  Scene* scene = _gameObject ? _gameObject->OwnerScene() : nullptr;
  // Without a scene nothing would resume the routine, so the call throws instead of dropping it.
  if (!scene) throw std::logic_error("A routine can only be started by a component of an open screen.");
  scene->StartRoutine(*this, std::move(routine));
}

}  // namespace Engine
