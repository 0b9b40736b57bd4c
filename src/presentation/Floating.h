#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brimvale {

// Drifts a short message at a constant velocity and removes it when its time is up.
class Floating : public Engine::ComponentOf<Floating> {
 public:
  void StarFloating(float floatingSeconds);
  // A floating-text template may drift another way than straight up the screen.
  void SetSpeedAndDirection(Engine::Vector3 speedAndDirection) { _speedAndDirection = speedAndDirection; }
  // How far from where it is spawned a message starts to float.
  void SetStartOffset(Engine::Vector3 startOffset) { _startOffset = startOffset; }

  void Update() override;

 private:
  Engine::Vector3 _speedAndDirection{0, 0, 1};
  Engine::Vector3 _startOffset{};
  bool _starFloating = false;
  double _endTime = 0;
};

}  // namespace Brimvale
