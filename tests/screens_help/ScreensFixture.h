#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "configuration/Language.h"
#include "configuration/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/ui/UIElement.h"
#include "support/HeadlessApp.h"
#include "support/ScopedServices.h"
#include "support/Taps.h"

namespace Brimvale::Testing {

// The game's own screens on the headless backend with fresh settings, English
// texts and dollars; "Lobby" is an empty stand-in, so that back buttons have
// somewhere to go.
class ScreensFixture : public testing::Test {
 protected:
  static constexpr float STEP = Engine::Application::FIXED_STEP;
  static constexpr const char* LOBBY = "Lobby";

  ScreensFixture() {
    services.UseCurrencyLocale("en_US").UseLanguage(Quellory::Localization::Language::English);
    Engine::ScreenRegistry::Register(LOBBY, [](Engine::Scene&) {});
  }

  void UseLanguage(Quellory::Localization::Language language) { services.UseLanguage(language); }
  static Quellory::Configuration::Settings& Settings() { return Quellory::Configuration::Settings::GetSettings(); }

  Engine::Scene& Screen() const { return *app.app.CurrentScene(); }
  std::string ScreenName() const { return Screen().Name(); }

  // The object of the open screen with that name, at any depth.
  Engine::GameObject& Object(const std::string& name) const {
    for (auto& root : Screen().Roots())
      if (Engine::GameObject* found = Within(*root, name)) return *found;
    throw std::logic_error("The screen has no object named " + name + ".");
  }

  // A click in the middle of the named control's interface element, delivered in the next frame.
  void Tap(const std::string& controlName) {
    auto* element = Object(controlName).GetComponent<Engine::UIElement>();
    ASSERT_NE(element, nullptr) << controlName << " has no interface element to tap";
    TestSupport::Tap(app.app, *element);
  }

  void Run(double seconds) { app.app.RunSeconds(seconds, STEP); }

  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> names;
    for (const auto& sound : app.platform.PlayedSounds()) names.push_back(sound.clip);
    return names;
  }

  ScopedServices services;
  TestSupport::HeadlessApp app;

 private:
  static Engine::GameObject* Within(Engine::GameObject& object, const std::string& name) {
    if (object.Name() == name && !object.IsDestroyed()) return &object;
    for (auto& child : object.Children())
      if (Engine::GameObject* found = Within(*child, name)) return found;
    return nullptr;
  }
};

}  // namespace Brimvale::Testing
