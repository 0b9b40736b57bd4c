#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls Awake when the
// object is created (after the screen layout has filled the component's
// fields), Start before its first Update and before any tap reaches it, Update
// every frame while active, and OnDestroy when the object is destroyed.
class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void Start() {}
  // Most components (sprites, texts, colliders) keep this one, which does nothing: once it has run,
  // the scene leaves the component out of every later frame's updates.
  virtual void Update() { _updatesNothing = true; }
  virtual void OnDestroy() {}

  // A copy for Instantiate; references to other objects are copied as they are,
  // so components find their own children in Awake or Start.
  virtual std::shared_ptr<Component> Clone() const = 0;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  bool IsActiveAndEnabled() const;
  bool enabled = true;

  // Runs the routine at once up to its first wait; it then belongs to this
  // component and ends when the component is destroyed.
  void StartRoutine(Routine routine);

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* _gameObject = nullptr;
  bool _awoken = false;
  bool _started = false;
  bool _updatesNothing = false;
};

// Gives a component type its Clone: struct Seat : ComponentOf<Seat> { ... }.
// A component that owns what cannot be copied (a screen controller) cannot be
// a template, and copying it is refused.
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
 public:
  std::shared_ptr<Component> Clone() const override {
    if constexpr (std::is_copy_constructible_v<Derived>) {
      return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    } else {
      throw std::logic_error("This component cannot be copied.");
    }
  }
};

}  // namespace Engine
