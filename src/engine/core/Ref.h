#pragma once

#include <memory>

namespace Engine {

// A weak handle to a scene object or component: reads as empty once the object
// has been destroyed, never dangles.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <typename U>
  Ref(const std::shared_ptr<U>& target) : _target(target) {}  // NOLINT(google-explicit-constructor)
  template <typename U>
  Ref(const Ref<U>& other) : _target(other.Weak()) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return _target.lock().get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return !_target.expired(); }
  bool Exists() const { return !_target.expired(); }
  const std::weak_ptr<T>& Weak() const { return _target; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  std::weak_ptr<T> _target;
};

}  // namespace Engine
