/*
 * Checks that the factory turns a strategy kind, given or drawn at random, into the matching class
 * tied to the given player. The concrete type is found with dynamic_cast, because callers receive
 * only the common interface.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "players/BasicPlayStrategy.h"
#include "players/CompetentPlayStrategy.h"
#include "players/PlayStrategyFactory.h"
#include "players/Player.h"
#include "support/ScopedServices.h"
#include "support/ScriptedRandom.h"

namespace Brimvale {
namespace {

TEST(PlayStrategyFactoryTest, GivesTheStrategyOfEachKindForThePlayer) {
  Player player(nullptr);
  PlayStrategyFactory factory;
  const auto competent = factory.GetStrategy(Strategy::Competent, &player);
  EXPECT_NE(dynamic_cast<CompetentPlayStrategy*>(competent.get()), nullptr);
  EXPECT_EQ(competent->Player(), &player);
  const auto basic = factory.GetStrategy(Strategy::Basic, &player);
  EXPECT_NE(dynamic_cast<BasicPlayStrategy*>(basic.get()), nullptr);
  EXPECT_EQ(basic->Player(), &player);
}

// The value 2 lies just past the two known kinds. An error naming the number is expected instead
// of an empty result.
TEST(PlayStrategyFactoryTest, AKindOutsideTheEnumerationIsNotImplemented) {
  Player player(nullptr);
  try {
    PlayStrategyFactory().GetStrategy(static_cast<Strategy>(2), &player);
    FAIL() << "expected an error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "The following IPlayStrategy is currently not implemented: 2");
  }
}

TEST(PlayStrategyFactoryTest, TheRandomStrategyIsDrawnFromBothKinds) {
  Testing::ScopedServices services;
  // The drawn number selects the kind: 0 gives the basic strategy and 1 the competent one. The
  // script must be installed before the first random request.
  Testing::ScriptedRandom::Install().QueueInts({0, 1});
  Player player(nullptr);
  PlayStrategyFactory factory;
  EXPECT_NE(dynamic_cast<BasicPlayStrategy*>(factory.GetRandomStrategy(&player).get()), nullptr);
  const auto second = factory.GetRandomStrategy(&player);
  EXPECT_NE(dynamic_cast<CompetentPlayStrategy*>(second.get()), nullptr);
  EXPECT_EQ(second->Player(), &player);
}

}  // namespace
}  // namespace Brimvale
