/*
 * Puts a component in a scene whose Update pumps the service's queue of notices.
 */
#include "engine/ads/AdvertNotifier.h"

#include "engine/ads/LocalAdvertService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

Ref<AdvertNotifier> AdvertNotifier::Place(Scene& scene, std::weak_ptr<LocalAdvertService> service) {
  GameObject& object = scene.CreateObject(OBJECT_NAME);
  auto& notifier = object.AddComponent<AdvertNotifier>();
  notifier._service = std::move(service);
  return object.RefTo<AdvertNotifier>();
}

void AdvertNotifier::Update() {
  // The weak pointer lets the service go away before the scene does; the frame then does nothing.
  if (auto service = _service.lock()) service->DeliverDueNotices();
}

}  // namespace Engine
