#include "presentation/FloatingMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/WorldText.h"
#include "presentation/Floating.h"

namespace Brimvale {

void FloatingMessage::Spawn(const Engine::GameObject& floatingTextTemplate, Engine::Vector3 position,
                            Engine::Quaternion rotation, std::string message, float seconds) {
  Engine::GameObject& copy = floatingTextTemplate.OwnerScene()->Instantiate(floatingTextTemplate, position, rotation);
  copy.SetActive(true);
  copy.GetComponent<Engine::WorldText>()->text = std::move(message);
  copy.GetComponent<Floating>()->StarFloating(seconds);
}

}  // namespace Brimvale
