#pragma once

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIElement.h"

namespace TestSupport {

// A finger's tap at a point of the screen, and the one frame that sees it.
inline void TapAt(Engine::Application& app, Engine::Vector2 point) {
  Engine::Input::InjectTap(point);
  app.Frame(Engine::Application::FIXED_STEP);
}

// One finger's touch (its phase, point and id), and the one frame that sees it.
inline void Touch(Engine::Application& app, Engine::Touch touch) {
  Engine::Input::InjectTouch(touch);
  app.Frame(Engine::Application::FIXED_STEP);
}

// A tap in the middle of an interface element.
inline void Tap(Engine::Application& app, const Engine::UIElement& element) {
  TapAt(app, element.ScreenRect().Center());
}

// A tap on the screen where the camera (by default the main one) shows a point of the world.
inline void TapWorld(Engine::Application& app, Engine::Vector3 world) {
  TapAt(app, Engine::Camera::Main()->WorldToScreenPoint(world));
}
inline void TapWorld(Engine::Application& app, Engine::Vector3 world, const Engine::Camera& camera) {
  TapAt(app, camera.WorldToScreenPoint(world));
}

}  // namespace TestSupport
