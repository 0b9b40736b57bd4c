#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/sdl/ChangedRegion.h"

using namespace Engine;

namespace {

QuadCommand Card(const std::string& name, float x) {
  QuadCommand quad;
  quad.source = name;
  quad.corners[0] = {x, 0}, quad.corners[1] = {x + 10, 0}, quad.corners[2] = {x + 10, 10}, quad.corners[3] = {x, 10};
  return quad;
}

// A frame of the felt and cards at the given places, with the pixels each covers.
struct Table {
  DrawList list;
  std::vector<ChangedRegion::Footprint> footprints;
  Table(std::initializer_list<std::pair<const char*, float>> cards) {
    list.commands.push_back(ClearCommand{Color::Black()});
    footprints.push_back({{0, 0, 1000, 500}});
    for (auto [name, x] : cards) {
      list.commands.push_back(Card(name, x));
      footprints.push_back({{static_cast<int>(x), 0, 10, 10}});
    }
  }
  ChangedRegion::Frame Frame() const { return {list, footprints}; }
};

TEST(ChangedRegion, OnlyTheCardsThatMovedOrCameOrWentAreDrawnAgain) {
  struct Case {
    const char* what;
    Table before, after;
    std::vector<SDL_Rect> expected;
  };
  const Case cases[] = {
      {"nothing moved", Table{{"A", 100}, {"B", 300}}, Table{{"A", 100}, {"B", 300}}, {}},
      {"one card slid a little", Table{{"A", 100}, {"B", 300}}, Table{{"A", 100}, {"B", 305}}, {{300, 0, 15, 10}}},
      {"one card jumped across",
       Table{{"A", 100}, {"B", 300}},
       Table{{"A", 100}, {"B", 700}},
       {{300, 0, 10, 10}, {700, 0, 10, 10}}},
      {"a card came on top",
       Table{{"A", 100}, {"B", 300}},
       Table{{"A", 100}, {"B", 300}, {"C", 500}},
       {{500, 0, 10, 10}}},
      {"a card went from under the others",
       Table{{"A", 100}, {"B", 300}, {"C", 500}},
       Table{{"B", 300}, {"C", 500}},
       {{100, 0, 10, 10}}},
      {"a card came and another moved",
       Table{{"A", 100}, {"B", 300}, {"C", 500}},
       Table{{"A", 100}, {"D", 200}, {"B", 300}, {"C", 505}},
       {{200, 0, 10, 10}, {500, 0, 15, 10}}},
      {"a card moved on over the next",
       Table{{"A", 100}, {"B", 300}, {"C", 500}},
       Table{{"B", 300}, {"A", 110}, {"C", 500}},
       {{100, 0, 10, 10}, {110, 0, 10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SDL_Rect> drawn = ChangedRegion::Between(c.before.Frame(), c.after.Frame());
    EXPECT_EQ(drawn.size(), c.expected.size()) << c.what;
    for (const SDL_Rect& rect : c.expected)
      EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const SDL_Rect& d) { return SDL_RectEquals(&d, &rect); }))
          << c.what << ": " << rect.x << " to " << rect.x + rect.w;
  }
}

TEST(ChangedRegion, ACardThatMovedDrawsWholeTheScaledPicturesItCuts) {
  // B is scaled as it is copied, and A slides over its corner; C, a step beyond B, is scaled too.
  Table before{{"B", 300}, {"C", 309}, {"A", 292}}, after{{"B", 300}, {"C", 309}, {"A", 293}};
  for (Table* table : {&before, &after}) table->footprints[1].drawnWhole = table->footprints[2].drawnWhole = true;
  std::vector<SDL_Rect> drawn = ChangedRegion::Between(before.Frame(), after.Frame());
  ASSERT_EQ(drawn.size(), 1u);
  const SDL_Rect expected{292, 0, 27, 10};
  EXPECT_TRUE(SDL_RectEquals(&drawn[0], &expected)) << drawn[0].x << " to " << drawn[0].x + drawn[0].w;
}

}  // namespace
