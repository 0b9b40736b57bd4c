// The game in the browser. The page calls main with the options of its address (?seed=7 becomes
// --seed 7), then drives the frames and delivers the pointer events through the functions below.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/UsageError.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CurrencyFormat.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/UIElement.h"
#include "localization/Localization.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebPreferences.h"
#include "scenes/Screens.h"

namespace {

constexpr const char* FIRST_SCREEN = "Lobby";

// The game lives as long as the page: the page keeps calling into it after main returns.
std::unique_ptr<Engine::WebPlatform> platform;
std::unique_ptr<Engine::Application> app;

void Start(const Brimvale::LaunchOptions& options) {
  Brimvale::RegisterScreens();
  if (!options.screen.empty() && !Engine::SceneManager::IsRegistered(options.screen))
    throw Brimvale::UsageError("there is no screen named '" + options.screen + "'");
  if (options.seed) {
    Engine::Random::Seed(*options.seed);
  } else {
    Engine::Random::SeedFromClock();
  }
  if (options.locale) Engine::CurrencyFormat::SetLocale(*options.locale);
  Engine::Preferences::Use(std::make_unique<Engine::WebPreferences>());
  if (options.language) Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(*options.language);
  platform = std::make_unique<Engine::WebPlatform>();
  app = std::make_unique<Engine::Application>(*platform);
  app->OpenScreen(options.screen.empty() ? FIRST_SCREEN : options.screen);
}

Engine::GameObject* FindByPath(const std::string& path) {
  Engine::Scene* scene = app ? app->CurrentScene() : nullptr;
  if (!scene) return nullptr;
  std::size_t slash = path.find('/');
  Engine::GameObject* object = scene->FindObject(path.substr(0, slash));
  if (object && slash != std::string::npos) object = object->Find(path.substr(slash + 1));
  return object;
}

}  // namespace

extern "C" {

// One frame after the given real time; returns how long the page may wait before the next one
// (0: at the display's next refresh), as the desktop loop sleeps while nothing moves.
EMSCRIPTEN_KEEPALIVE double BrimvaleFrame(double elapsedSeconds) {
  if (!app) return -1;
  app->Frame(static_cast<float>(std::clamp(elapsedSeconds, 0.0, Engine::Application::MAX_FRAME_SECONDS)));
  if (platform->NeedsRedraw() && !app->LastFrameChanged()) platform->Redraw();
  return app->IdleTimeout();
}

// kind: 0 down, 1 move, 2 up, 3 cancel; the point is in backing-store pixels of the canvas.
EMSCRIPTEN_KEEPALIVE void BrimvalePointer(int kind, int pointerId, int touch, float x, float y) {
  if (platform)
    platform->QueuePointer({static_cast<Engine::WebInput::Kind>(kind), pointerId, touch != 0, {x, y}});
}

EMSCRIPTEN_KEEPALIVE void BrimvaleResized() {
  if (platform) platform->Resized();
}

// For the page's tests: where an object of the open screen ("PlayButton", "Seat3/Pocket1") is, in
// backing-store pixels: a widget's centre or an object's place on the table. False when it is not shown.
EMSCRIPTEN_KEEPALIVE int BrimvalePointOf(const char* path, float* pixels) {
  Engine::GameObject* object = FindByPath(path);
  if (!object || !object->ActiveInHierarchy()) return 0;
  Engine::Vector2 point;
  if (auto* element = object->GetComponent<Engine::UIElement>()) {
    point = element->ScreenRect().Center();
  } else if (Engine::Camera* camera = Engine::Camera::Main()) {
    point = camera->WorldToScreenPoint(object->transform().Position());
  } else {
    return 0;
  }
  Engine::Vector2 output = platform->CurrentLetterbox().LogicalToPixels(point);
  pixels[0] = output.x, pixels[1] = output.y;
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* BrimvaleScreenName() {
  static std::string name;
  name = app && app->CurrentScene() ? app->CurrentScene()->Name() : "";
  return name.c_str();
}

// The texts of the last frame drawn, one a line, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* BrimvaleTexts() {
  static std::string texts;
  texts.clear();
  if (app)
    for (const Engine::DrawCommand& command : app->LastDrawList().commands)
      if (auto* text = std::get_if<Engine::TextCommand>(&command)) texts += text->text + '\n';
  return texts.c_str();
}

EMSCRIPTEN_KEEPALIVE double BrimvaleFramesDrawn() { return app ? static_cast<double>(app->FramesDrawn()) : 0; }
}

int main(int argc, char** argv) {
  try {
    Start(Brimvale::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc)));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "holdem: " << error.what() << "\n";
    return 1;
  }
}
