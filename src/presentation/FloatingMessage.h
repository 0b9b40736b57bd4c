#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Brimvale {

// A short message floating up from a place on the table: a copy of a floating
// text template that drifts for a while and then removes itself.
class FloatingMessage {
 public:
  FloatingMessage() = delete;

  // The template needs a WorldText and a Floating behaviour.
  static void Spawn(const Engine::GameObject& floatingTextTemplate, Engine::Vector3 position,
                    Engine::Quaternion rotation, std::string message, float seconds);
};

}  // namespace Brimvale
