#pragma once

#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/headless/HeadlessPlatform.h"

namespace TestSupport {

// A headless application with a clean clock, for tests that open screens.
struct HeadlessApp {
  Engine::HeadlessPlatform platform;
  Engine::Application app{platform};

  HeadlessApp() { Engine::Time::Reset(); }

  // Registers a screen under a unique test name and opens it.
  Engine::Scene& Open(const std::string& name, std::function<void(Engine::Scene&)> builder) {
    Engine::SceneManager::Register(name, std::move(builder));
    app.OpenScreen(name);
    return *app.CurrentScene();
  }
};

}  // namespace TestSupport
