#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Engine {
namespace {

// A simulation plays sounds for hours on this backend: it keeps only the latest ones, in order.
TEST(HeadlessPlatform, KeepsOnlyTheLatestSoundsPlayedOldestFirst) {
  HeadlessPlatform platform;
  AudioClip clip;
  const std::size_t played = 100'000;
  for (std::size_t i = 0; i < played; ++i) {
    clip.name = "Chip" + std::to_string(i);
    platform.PlayClip(clip, 0.5f);
  }
  const auto& kept = platform.PlayedSounds();
  ASSERT_EQ(kept.size(), HeadlessPlatform::SOUNDS_KEPT);
  EXPECT_EQ(kept.front().clip, "Chip" + std::to_string(played - HeadlessPlatform::SOUNDS_KEPT));
  EXPECT_EQ(kept.back().clip, "Chip" + std::to_string(played - 1));

  platform.ClearPlayedSounds();
  clip.name = "Click";
  platform.PlayClip(clip, 0.6f);
  ASSERT_EQ(platform.PlayedSounds().size(), 1u);
  EXPECT_EQ(platform.PlayedSounds()[0].clip, "Click");
}

}  // namespace
}  // namespace Engine
