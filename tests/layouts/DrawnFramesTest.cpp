// The table as SDL's software renderer shows it while a hand is dealt: each frame is drawn only
// where it changed, from what lies still kept in a texture with the moving parts drawn over it,
// and yet comes out pixel for pixel as the same frame drawn whole.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/render/Screen.h"
#include "layouts/Screens.h"
#include "platform/sdl/OffscreenPlatform.h"
#include "support/ScopedServices.h"
#include "support/TemporaryFolder.h"

namespace Brimvale {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What the platform drew last, read back from its photograph.
Surface Photo(Engine::OffscreenPlatform& platform, const std::filesystem::path& file) {
  platform.SavePng(file);
  Surface saved(IMG_Load(file.string().c_str()));
  return Surface(saved ? SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

int Differences(const SDL_Surface& a, const SDL_Surface& b) {
  int different = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < a.w; ++x) different += rowA[x] != rowB[x];
  }
  return different;
}

TEST(DrawnFrames, AHandDealtFrameAfterFrameComesOutAtEveryMomentAsEachFrameDrawnWhole) {
  Testing::ScopedServices services;
  services.UseTickCount([] { return static_cast<std::int64_t>(Engine::Time::Now() * 1000); });
  Engine::Random::Seed(5);
  Engine::Time::Reset();
  RegisterScreens();
  Testing::TemporaryFolder folder;
  const std::filesystem::path fonts = Engine::Resources::Root() / "Fonts";
  Engine::OffscreenPlatform platform(1280, 720, fonts);
  Engine::Application app(platform);
  app.OpenScreen("HoldemPoker");
  // The shuffle, the blinds, the deal of the hole cards and the first bets, a moment at a time.
  for (int moment = 1; moment <= 12; ++moment) {
    app.RunSeconds(0.75);
    Surface shown = Photo(platform, folder / "shown.png");
    Engine::OffscreenPlatform fresh(1280, 720, fonts);
    fresh.Renderer().Render(app.LastDrawList());
    Surface whole = Photo(fresh, folder / "whole.png");
    ASSERT_TRUE(shown && whole);
    EXPECT_EQ(Differences(*shown, *whole), 0) << "at " << moment * 0.75 << " s";
  }
  Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE);
  Engine::Screen::SetPixelsPerPoint(1);
}

}  // namespace
}  // namespace Brimvale
