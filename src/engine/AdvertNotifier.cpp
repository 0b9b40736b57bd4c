/*
 * Places an object in the scene whose Update has the advert service deliver the notices that are
 * due.
 */
#include "engine/AdvertNotifier.h"

#include "engine/GameObject.h"
#include "engine/LocalAdvertService.h"
#include "engine/Scene.h"

namespace Engine {

Ref<AdvertNotifier> AdvertNotifier::Place(Scene& scene, std::weak_ptr<LocalAdvertService> service) {
  GameObject& object = scene.CreateObject(OBJECT_NAME);
  auto& notifier = object.AddComponent<AdvertNotifier>();
  notifier._service = std::move(service);
  return object.RefTo<AdvertNotifier>();
}

void AdvertNotifier::Update() {
  // The service is held only weakly, so once it is gone Update does nothing.
  if (auto service = _service.lock()) service->DeliverDueNotices();
}

}  // namespace Engine
