#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Brimvale {

// The one instance of a screen controller (the table dealer, the tutorial
// dealer), found in the open screen and recorded. An instance whose screen has
// closed no longer exists, so each visit of a screen finds that visit's own.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    if (T* recorded = instance.Get()) return *recorded;
    Engine::Scene* scene = Engine::Scene::Active();
    if (!scene) throw std::logic_error("No screen is open.");
    if (T* found = scene->FindObjectOfType<T>()) {
      instance = found->gameObject().template RefTo<T>();
      return *found;
    }
    Engine::GameObject& holder = scene->CreateObject(T::TYPE_NAME);
    T& created = holder.AddComponent<T>();
    instance = holder.RefTo<T>();
    return created;
  }

 private:
  static inline Engine::Ref<T> instance;
};

}  // namespace Brimvale
