#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class LocalAdvertService;
class Scene;

// Delivers the local advertising service's notifications once per frame, on
// the main loop, from an object of the open screen.
class AdvertNotifier : public ComponentOf<AdvertNotifier> {
 public:
  static constexpr const char* OBJECT_NAME = "AdvertNotifier";

  static Ref<AdvertNotifier> Place(Scene& scene, std::weak_ptr<LocalAdvertService> service);

  void Update() override;

 private:
  std::weak_ptr<LocalAdvertService> _service;
};

}  // namespace Engine
