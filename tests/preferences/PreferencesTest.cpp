#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"

namespace Engine {
namespace {

TEST(Preferences, StartsInMemoryAndTakesTheStoreItIsGiven) {
  Preferences::Use(nullptr);
  Preferences::Current().SetInt("k", 1);
  EXPECT_EQ(Preferences::Current().GetInt("k", 0), 1);

  auto replacement = std::make_unique<MemoryPreferences>();
  IPreferences* expected = replacement.get();
  Preferences::Use(std::move(replacement));
  EXPECT_EQ(&Preferences::Current(), expected);
  EXPECT_FALSE(Preferences::Current().HasKey("k"));

  Preferences::Current().SetInt("k", 2);
  Preferences::Use(nullptr);
  EXPECT_FALSE(Preferences::Current().HasKey("k"));
}

}  // namespace
}  // namespace Engine
