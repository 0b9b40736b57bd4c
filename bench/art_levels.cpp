// What the art's smaller levels cost: building them from a card and from a full-screen backdrop
// (time, and memory beside the image's own), and a card's first draw on the SDL backend, which
// decodes the file, builds its levels and uploads them all.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/MipLevels.h"
#include "platform/sdl/OffscreenPlatform.h"

namespace {

using namespace Engine;

PixelImage Noise(int width, int height) {
  PixelImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::uint32_t state = 2463534242u;
  for (std::uint32_t& pixel : image.pixels) {
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    pixel = state | 0xFF000000u;
  }
  return image;
}

void BuildLevels(benchmark::State& state) {
  const PixelImage image = Noise(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::size_t levelPixels = 0;
  for (auto _ : state) {
    std::vector<PixelImage> levels = MipLevels::Below(image);
    levelPixels = 0;
    for (const PixelImage& level : levels) levelPixels += level.pixels.size();
    benchmark::DoNotOptimize(levels);
  }
  state.counters["extra_memory"] = static_cast<double>(levelPixels) / static_cast<double>(image.pixels.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BuildLevels)
    ->ArgNames({"width", "height"})
    ->Args({240, 336})
    ->Args({1280, 720})
    ->Unit(benchmark::kMicrosecond);

void FirstDrawOfACard(benchmark::State& state) {
  OffscreenPlatform platform(412, 915, Resources::Root() / "Fonts");
  const std::filesystem::path card = Resources::Root() / "Textures/Cards/Cards_1.png";
  for (auto _ : state) {
    SpritePtr sprite = platform.LoadSprite(card, "Card");
    if (!sprite) {
      state.SkipWithError("the generated cards are missing");
      return;
    }
    QuadCommand quad;
    quad.sprite = sprite;
    quad.tint = Color::White();
    quad.corners[0] = {100, 100}, quad.corners[1] = {165, 100}, quad.corners[2] = {165, 191};
    quad.corners[3] = {100, 191};
    DrawList list;
    list.commands.push_back(quad);
    platform.Renderer().Render(list);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FirstDrawOfACard)->Unit(benchmark::kMicrosecond);

}  // namespace
