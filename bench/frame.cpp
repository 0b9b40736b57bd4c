// The cost of one frame of a busy table: every card sliding, amounts changing
// under the seats, and the whole interface up. The headless backend measures
// the engine's own work (per-frame steps, routines, building and comparing the
// draw list); the offscreen backend adds drawing it all with SDL's software
// renderer, the slowest renderer the game may meet.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/OffscreenPlatform.h"

namespace {

using namespace Engine;

constexpr const char* SCREEN = "BusyTable";
constexpr int CARDS = 52;
constexpr int SEATS = 5;

// Slides a card round an ellipse, turning it as it goes when asked to.
class Orbit : public ComponentOf<Orbit> {
 public:
  float phase = 0;
  bool turning = false;
  void Update() override {
    float angle = phase + static_cast<float>(Time::Now());
    transform().localPosition = {5.5f * std::cos(angle), 0.1f, 3.f * std::sin(angle)};
    transform().localRotation = Quaternion::Euler(90, turning ? angle * 30 : 0, 0);
  }
};

// Whether the cards turn as they slide: a turned card is drawn as triangles, an unturned one as a rectangle.
bool turningCards = false;

// An amount under a seat that changes every frame, as the chips fly.
class Counter : public ComponentOf<Counter> {
 public:
  void Update() override {
    gameObject().GetComponent<WorldText>()->text = fmt::format("${}", 1000 + Time::FrameCount() % 9000);
  }
};

// A sprite from the generated art, or nullptr when the art is missing.
SpritePtr Art(const std::string& path) { return Resources::LoadSprite(path); }

void BuildBusyTable(Scene& scene) {
  GameObject& eye = scene.CreateObject("Main Camera");
  eye.transform().localPosition = {0, 10, 0};
  eye.AddComponent<Camera>().isMain = true;

  GameObject& table = scene.CreateObject("Table");
  table.transform().localRotation = Quaternion::Euler(90, 0, 0);
  auto& felt = table.AddComponent<SpriteRenderer>();
  felt.sprite = Art("Textures/Table/Table");
  felt.size = {17.8f, 10};
  felt.sortingOrder = -10;

  std::vector<SpritePtr> faces = Resources::LoadAllSprites("Textures/Cards");
  for (int i = 0; i < CARDS; ++i) {
    GameObject& card = scene.CreateObject("Card" + std::to_string(i));
    auto& sprite = card.AddComponent<SpriteRenderer>();
    sprite.sprite = faces.empty() ? nullptr : faces[static_cast<std::size_t>(i) % faces.size()];
    sprite.size = {1.0f, 1.4f};
    auto& orbit = card.AddComponent<Orbit>();
    orbit.phase = static_cast<float>(i) * 0.12f;
    orbit.turning = turningCards;
  }

  std::vector<SpritePtr> avatars = Resources::LoadAllSprites("Textures/Avatars");
  for (int seat = 0; seat < SEATS; ++seat) {
    float x = -5 + 2.5f * static_cast<float>(seat);
    GameObject& portrait = scene.CreateObject("Avatar" + std::to_string(seat));
    portrait.transform().localPosition = {x, 0.2f, -3.6f};
    portrait.transform().localRotation = Quaternion::Euler(90, 0, 0);
    auto& picture = portrait.AddComponent<SpriteRenderer>();
    picture.sprite = avatars.empty() ? nullptr : avatars[static_cast<std::size_t>(seat)];
    picture.size = {1.2f, 1.2f};

    GameObject& wallet = scene.CreateObject("WalletText" + std::to_string(seat));
    wallet.transform().localPosition = {x, 0.3f, -4.5f};
    wallet.AddComponent<WorldText>().characterSize = 0.35f;
    wallet.AddComponent<Counter>();
  }

  GameObject& panel = scene.CreateObject("Controls");
  panel.transform().localPosition = {640, 660, 0};
  auto& back = panel.AddComponent<UIImage>();
  back.sprite = Art("Textures/UI/Panel");
  back.sliceBorder = 24;
  back.size = {1240, 110};
  const char* captions[] = {"Fold", "Check", "Call $200", "Raise", "All in", "Peek"};
  for (int i = 0; i < 6; ++i) {
    GameObject& button = scene.CreateObject(captions[i], &panel);
    button.transform().localPosition = {-500 + 200 * static_cast<float>(i), 0, 0};
    auto& face = button.AddComponent<UIImage>();
    face.sprite = Art("Textures/UI/Button");
    face.sliceBorder = 16;
    face.size = {180, 64};
    button.AddComponent<UIButton>();
    GameObject& caption = scene.CreateObject("Caption", &button);
    auto& text = caption.AddComponent<UIText>();
    text.text = captions[i];
    text.size = {170, 56};
    text.style.size = 24;
    text.style.bold = true;
  }
}

template <typename Platform>
void RunBusyFrames(benchmark::State& state, Platform& platform) {
  turningCards = state.range(0) != 0;
  ScreenRegistry::Register(SCREEN, BuildBusyTable);
  Time::Reset();
  Application app(platform);
  app.OpenScreen(SCREEN);
  app.RunFrames(2);  // first draws decode and upload the art
  for (auto _ : state) app.Frame(Application::FIXED_STEP);
  if (!app.LastFrameChanged()) state.SkipWithError("the busy table stood still");
  state.SetItemsProcessed(state.iterations());
  state.counters["commands"] = static_cast<double>(app.LastDrawList().commands.size());
}

void BusyTableFrameHeadless(benchmark::State& state) {
  HeadlessPlatform platform;
  RunBusyFrames(state, platform);
}
BENCHMARK(BusyTableFrameHeadless)->ArgName("turning")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BusyTableFrameSoftwareRenderer(benchmark::State& state) {
  OffscreenPlatform platform(1280, 720, Resources::Root() / "Fonts");
  RunBusyFrames(state, platform);
}
BENCHMARK(BusyTableFrameSoftwareRenderer)->ArgName("turning")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
