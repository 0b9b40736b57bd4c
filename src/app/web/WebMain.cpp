// The game in the browser. The page calls main with the options of its address (?seed=7 becomes
// --seed 7), then drives the frames and delivers the pointer events through the functions below.
#include <emscripten/emscripten.h>
#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/web/AddressOptions.h"
#include "configuration/PlayerStatistics.h"
#include "engine/ads/Advertisement.h"
#include "engine/ads/LocalAdvertService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIImage.h"
#include "layouts/HoldemPokerScreen.h"
#include "layouts/Screens.h"
#include "localization/Localization.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebPreferences.h"
#include "screens/HouseAdvert.h"
#include "table/HoldemPokerDealer.h"

namespace {

constexpr const char* FIRST_SCREEN = "Lobby";

// The game lives as long as the page: the page keeps calling into it after main returns.
std::unique_ptr<Engine::WebPlatform> platform;
std::unique_ptr<Engine::Application> app;

// What the browser's storage may drop when it is full, to keep the chips: the player's record.
// (The hand history lives in memory only, so there is nothing of it to drop.)
std::vector<std::vector<std::string>> ExpendableRecords() {
  const auto& keys = Quellory::Configuration::PlayerStatistics::KEYS;
  return {std::vector<std::string>(keys.begin(), keys.end())};
}

void Start(const Brimvale::LaunchOptions& options) {
  if (options.seed) {
    Engine::Random::SeedEveryDraw(*options.seed);
  } else {
    Engine::Random::SeedFromClock();
  }
  if (options.locale) Engine::CurrencyFormat::SetLocale(*options.locale);
  // The house advert, as the desktop game plays it: without it the lobby's video never loads.
  Engine::Advertisement::Use(std::make_shared<Engine::LocalAdvertService>(Brimvale::HouseAdvert::Options()));
  Engine::Preferences::Use(std::make_unique<Engine::WebPreferences>(ExpendableRecords()));
  if (options.language) Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(*options.language);
  platform = std::make_unique<Engine::WebPlatform>();
  app = std::make_unique<Engine::Application>(*platform);
  app->OpenScreen(options.screen.empty() ? FIRST_SCREEN : options.screen);
}

// The first object of that name shown on the screen, searched through the whole screen.
Engine::GameObject* FindShown(const Engine::GameObject& object, const std::string& name) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return nullptr;
  for (const auto& child : object.Children()) {
    if (child->Name() == name && child->ActiveInHierarchy() && !child->IsDestroyed()) return child.get();
    if (Engine::GameObject* found = FindShown(*child, name)) return found;
  }
  return nullptr;
}

// "PlayButton" anywhere on the screen; "Seat3/Pocket1" below the first such object.
Engine::GameObject* FindByPath(const std::string& path) {
  Engine::Scene* scene = app ? app->CurrentScene() : nullptr;
  if (!scene) return nullptr;
  std::size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  Engine::GameObject* object = nullptr;
  for (const auto& root : scene->Roots()) {
    if (root->Name() == first && root->ActiveInHierarchy() && !root->IsDestroyed()) object = root.get();
    if (!object) object = FindShown(*root, first);
    if (object) break;
  }
  if (object && slash != std::string::npos) object = object->Find(path.substr(slash + 1));
  return object && object->ActiveInHierarchy() ? object : nullptr;
}

bool IsControl(const Engine::GameObject& object) {
  return object.GetComponent<Engine::UIButton>() || object.GetComponent<Engine::UIToggle>();
}

// Where a control takes a tap: its own box, grown by any area under its children that catches taps
// for it (a switch's whole row).
Engine::Rect TouchTarget(const Engine::GameObject& control, const Engine::UIElement& element) {
  Engine::Rect target = element.ScreenRect();
  for (const auto& child : control.Children()) {
    auto* area = child->GetComponent<Engine::UIImage>();
    if (!area || !area->raycastTarget || !child->ActiveInHierarchy()) continue;
    Engine::Rect r = area->ScreenRect();
    float right = std::max(target.x + target.width, r.x + r.width);
    float bottom = std::max(target.y + target.height, r.y + r.height);
    target.x = std::min(target.x, r.x), target.y = std::min(target.y, r.y);
    target.width = right - target.x, target.height = bottom - target.y;
  }
  return target;
}

// The object a tap at the point lands on: the control it clicks, else the element that catches it,
// else nothing.
const Engine::GameObject* TappedAt(const Engine::Scene& scene, Engine::Vector2 point) {
  Engine::UIElement* hit = Engine::EventSystem::Raycast(scene, point);
  for (const Engine::GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->Parent())
    if (IsControl(*o)) return o;
  return hit ? &hit->gameObject() : nullptr;
}

// A rectangle of the logical screen as left, top, width and height in backing-store pixels.
std::string InPixels(const Engine::Rect& box, const Engine::Letterbox& letterbox) {
  Engine::Vector2 topLeft = letterbox.LogicalToPixels({box.x, box.y});
  Engine::Vector2 bottomRight = letterbox.LogicalToPixels({box.x + box.width, box.y + box.height});
  return fmt::format("{}\t{}\t{}\t{}", topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

// Every button and switch shown, by name, with its box and its touch target in backing-store pixels,
// whether it takes taps, whether a tap at its target's centre reaches it and what that tap lands on.
void ListControls(const Engine::Scene& scene, const Engine::GameObject& object, const Engine::Letterbox& letterbox,
                  std::string& list) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
  auto* button = object.GetComponent<Engine::UIButton>();
  auto* toggle = object.GetComponent<Engine::UIToggle>();
  auto* element = object.GetComponent<Engine::UIElement>();
  if (element && (button || toggle)) {
    Engine::Rect target = TouchTarget(object, *element);
    bool takesTaps = button ? button->interactable : toggle->interactable;
    const Engine::GameObject* tapped = TappedAt(scene, target.Center());
    list += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", object.Name(), InPixels(element->ScreenRect(), letterbox),
                        takesTaps ? 1 : 0, InPixels(target, letterbox), tapped == &object ? 1 : 0,
                        tapped ? tapped->Name() : "");
  }
  for (const auto& child : object.Children()) ListControls(scene, *child, letterbox, list);
}

}  // namespace

extern "C" {

// One frame after the given real time; returns how long the page may wait before the next one
// (0: at the display's next refresh), as the desktop loop sleeps while nothing moves.
EMSCRIPTEN_KEEPALIVE double BrimvaleFrame(double elapsedSeconds) {
  if (!app) return -1;
  app->Frame(static_cast<float>(std::clamp(elapsedSeconds, 0.0, Engine::Application::MAX_FRAME_SECONDS)));
  if (platform->NeedsRedraw() && !app->LastFrameChanged()) platform->DrawAgain();
  return platform->HasQueuedInput() ? 0 : app->IdleTimeout();
}

// kind: 0 down, 1 move, 2 up, 3 cancel; the point is in backing-store pixels of the canvas.
EMSCRIPTEN_KEEPALIVE void BrimvalePointer(int kind, int pointerId, int touch, float x, float y) {
  if (platform) platform->QueuePointer({static_cast<Engine::WebInput::Kind>(kind), pointerId, touch != 0, {x, y}});
}

// The page changed size or turned, or an image arrived: the last frame is drawn again.
EMSCRIPTEN_KEEPALIVE void BrimvaleRedraw() {
  if (platform) platform->Redraw();
}

// For the page's tests: whether frames reach the canvas (see WebPlatform::SetDrawing).
EMSCRIPTEN_KEEPALIVE void BrimvaleSetDrawing(int drawing) {
  if (platform) platform->SetDrawing(drawing != 0);
}

// For the page's tests: where an object of the open screen ("PlayButton", "Seat3/Pocket1") is, in
// backing-store pixels (a widget's centre or an object's place on the table), and whether it takes
// taps (a button that is not interactable does not). False when it is not shown.
EMSCRIPTEN_KEEPALIVE int BrimvalePointOf(const char* path, float* point) {
  Engine::GameObject* object = FindByPath(path);
  if (!object) return 0;
  Engine::Vector2 logical;
  if (auto* element = object->GetComponent<Engine::UIElement>()) {
    logical = element->ScreenRect().Center();
  } else if (Engine::Camera* camera = Engine::Camera::Main()) {
    logical = camera->WorldToScreenPoint(object->transform().Position());
  } else {
    return 0;
  }
  Engine::Vector2 pixels = platform->CurrentLetterbox().LogicalToPixels(logical);
  auto* button = object->GetComponent<Engine::UIButton>();
  point[0] = pixels.x, point[1] = pixels.y, point[2] = button && !button->interactable ? 0.f : 1.f;
  return 1;
}

// Whether the table has dealt a hand (its hole cards are out): from then on the page keeps the rest
// of the site for offline play, off the way of the lobby and the first hand.
EMSCRIPTEN_KEEPALIVE int BrimvaleHandDealt() {
  Engine::Scene* scene = app ? app->CurrentScene() : nullptr;
  if (!scene || scene->Name() != Brimvale::HoldemPokerScreen::NAME) return 0;
  const auto* dealer = scene->FindObjectOfType<Brimvale::HoldemPokerDealer>();
  if (!dealer) return 0;
  return dealer->HasDealt() ? 1 : 0;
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

// The texts of the last frame drawn, one a line: left, top, width, height of the line as drawn and
// the font's size (all in backing-store pixels), the object and the text, separated by tabs; for
// the page's tests.
EMSCRIPTEN_KEEPALIVE const char* BrimvaleTextLines() {
  static std::string lines;
  lines.clear();
  if (!app) return lines.c_str();
  const Engine::Letterbox& letterbox = platform->CurrentLetterbox();
  for (const Engine::DrawCommand& command : app->LastDrawList().commands) {
    auto* text = std::get_if<Engine::TextCommand>(&command);
    if (!text || text->text.empty()) continue;
    // Placed in its box as the renderer places it.
    Engine::Vector2 size = Engine::Graphics::MeasureText(text->text, text->style.size, text->style.bold);
    Engine::Rect line{text->box.x, text->box.y + (text->box.height - size.y) / 2, size.x, size.y};
    if (text->style.align == Engine::TextAlign::Center) line.x += (text->box.width - size.x) / 2;
    if (text->style.align == Engine::TextAlign::Right) line.x += text->box.width - size.x;
    std::string words = text->text;
    std::replace_if(
        words.begin(), words.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
    lines += fmt::format("{}\t{}\t{}\t{}\n", InPixels(line, letterbox),
                         Engine::TextMetrics::RasterPixels(text->style.size), text->source, words);
  }
  return lines.c_str();
}

// The buttons and switches of the open screen, one a line: name, left, top, width, height (in
// backing-store pixels), 1 when it takes taps, the touch target's left, top, width, height, 1 when a
// tap at its centre reaches the control and the name of what that tap lands on, separated by tabs;
// for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* BrimvaleControls() {
  static std::string list;
  list.clear();
  if (app && app->CurrentScene())
    for (const auto& root : app->CurrentScene()->Roots())
      ListControls(*app->CurrentScene(), *root, platform->CurrentLetterbox(), list);
  return list.c_str();
}

// The pictures of the last frame drawn, one a line: "object:picture", then the centre of where it was
// drawn (in backing-store pixels), separated by tabs; for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* BrimvalePictures() {
  static std::string pictures;
  pictures.clear();
  if (!app) return pictures.c_str();
  const Engine::Letterbox& letterbox = platform->CurrentLetterbox();
  for (const Engine::DrawCommand& command : app->LastDrawList().commands) {
    auto* quad = std::get_if<Engine::QuadCommand>(&command);
    if (!quad || !quad->sprite) continue;
    Engine::Vector2 center = letterbox.LogicalToPixels((quad->corners[0] + quad->corners[2]) * 0.5f);
    pictures += fmt::format("{}:{}\t{}\t{}\n", quad->source, quad->sprite->name, center.x, center.y);
  }
  return pictures.c_str();
}

// Where the controls keep to, in backing-store pixels: left, top, width, height of the screen's safe area.
EMSCRIPTEN_KEEPALIVE void BrimvaleSafeArea(float* rect) {
  Engine::Rect safe = Engine::Screen::SafeArea();
  const Engine::Letterbox& letterbox = platform->CurrentLetterbox();
  Engine::Vector2 topLeft = letterbox.LogicalToPixels({safe.x, safe.y});
  Engine::Vector2 bottomRight = letterbox.LogicalToPixels({safe.x + safe.width, safe.y + safe.height});
  rect[0] = topLeft.x, rect[1] = topLeft.y, rect[2] = bottomRight.x - topLeft.x, rect[3] = bottomRight.y - topLeft.y;
}

EMSCRIPTEN_KEEPALIVE double BrimvaleFramesDrawn() { return app ? static_cast<double>(app->FramesDrawn()) : 0; }
}

int main(int argc, char** argv) {
  try {
    Brimvale::RegisterScreens();
    Start(Brimvale::AddressOptions::Read(std::vector<std::string>(argv + 1, argv + argc)));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "holdem: " << error.what() << "\n";
    return 1;
  }
}
