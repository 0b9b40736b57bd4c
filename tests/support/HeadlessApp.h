#pragma once

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/headless/HeadlessPlatform.h"

namespace TestSupport {

// A headless application with a clean clock, for tests that open screens.
struct HeadlessApp {
  Engine::HeadlessPlatform platform;
  Engine::Application app{platform};

  HeadlessApp() { Engine::Time::Reset(); }

  // Registers a screen under a unique test name and opens it.
  Engine::Scene& Open(const std::string& name, std::function<void(Engine::Scene&)> builder) {
    Engine::ScreenRegistry::Register(name, std::move(builder));
    app.OpenScreen(name);
    return *app.CurrentScene();
  }
};

}  // namespace TestSupport
