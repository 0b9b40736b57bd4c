#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/StillCommands.h"

using namespace Engine;

namespace {

struct Card {
  const char* name;
  int x;
};

// A frame of the felt and cards 10 pixels square at the given places, in drawing order.
struct Frame {
  DrawList list;
  std::vector<ChangedRegion::Footprint> footprints;
  explicit Frame(std::initializer_list<Card> cards) {
    list.commands.push_back(ClearCommand{Color::Black()});
    footprints.push_back({{0, 0, 1000, 500}});
    for (const Card& card : cards) {
      QuadCommand quad;
      quad.source = card.name;
      const auto x = static_cast<float>(card.x);
      quad.corners[0] = {x, 0}, quad.corners[1] = {x + 10, 0}, quad.corners[2] = {x + 10, 10},
      quad.corners[3] = {x, 10};
      list.commands.push_back(quad);
      footprints.push_back({{card.x, 0, 10, 10}});
    }
  }
};

// The still commands of each frame after the layer has followed them all, by name ("felt" for the clear).
std::vector<std::string> StillAfter(StillCommands& still, const std::vector<Frame>& frames) {
  const Frame none{};
  const Frame* before = &none;
  for (const Frame& frame : frames) {
    still.Follow(before->list, frame.list, frame.footprints);
    before = &frame;
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < before->list.commands.size(); ++i) {
    if (!still.IsStill(i)) continue;
    const auto* quad = std::get_if<QuadCommand>(&before->list.commands[i]);
    names.push_back(quad ? quad->source : "felt");
  }
  return names;
}

// The same frame as often as a command must be drawn alike to lie still, then the last frames.
std::vector<Frame> Settled(const Frame& first, std::initializer_list<Frame> then) {
  std::vector<Frame> frames(StillCommands::STILL_FRAMES, first);
  frames.insert(frames.end(), then);
  return frames;
}

TEST(StillCommands, WhatWasDrawnAlikeLiesStillAndWhatMovesOrLiesOverWhatMovesDoesNot) {
  struct Case {
    const char* what;
    std::vector<Frame> frames;
    std::vector<std::string> still;
  };
  const Frame table{{"A", 100}, {"B", 300}, {"C", 500}};
  const Case cases[] = {
      {"not yet drawn alike often enough", std::vector<Frame>(StillCommands::STILL_FRAMES - 1, table), {}},
      {"drawn alike often enough", Settled(table, {}), {"felt", "A", "B", "C"}},
      {"one card slid", Settled(table, {Frame{{"A", 100}, {"B", 305}, {"C", 500}}}), {"felt", "A", "C"}},
      {"a card drawn later that the sliding one reaches",
       Settled(table, {Frame{{"A", 100}, {"B", 495}, {"C", 500}}}),
       {"felt", "A"}},
      {"a card drawn earlier that the sliding one reaches",
       Settled(table, {Frame{{"A", 100}, {"B", 300}, {"C", 105}}}),
       {"felt", "A", "B"}},
      {"a card came", Settled(table, {Frame{{"A", 100}, {"B", 300}, {"C", 500}, {"D", 700}}}), {"felt", "A", "B", "C"}},
      // The deck's cards lie alike in the same place; the one dealt passes down through their order.
      {"a card dealt passes down through the deck's order",
       Settled(Frame{{"deck", 100}, {"deck", 100}, {"deck", 100}, {"dealt", 400}},
               {Frame{{"deck", 100}, {"deck", 100}, {"dealt", 420}, {"deck", 100}},
                Frame{{"deck", 100}, {"dealt", 440}, {"deck", 100}, {"deck", 100}}}),
       {"felt", "deck", "deck", "deck"}},
  };
  for (const Case& c : cases) {
    StillCommands still;
    EXPECT_EQ(StillAfter(still, c.frames), c.still) << c.what;
  }
}

TEST(StillCommands, TellsWhenTheStillCommandsChangeAndForgetsThemWhenAsked) {
  const Frame table{{"A", 100}, {"B", 300}}, slid{{"A", 100}, {"B", 305}}, gone{{"A", 100}};
  StillCommands still;
  const Frame none{};
  EXPECT_FALSE(still.Follow(none.list, table.list, table.footprints)) << "nothing still yet";
  for (unsigned i = 2; i < StillCommands::STILL_FRAMES; ++i) still.Follow(table.list, table.list, table.footprints);
  EXPECT_TRUE(still.Follow(table.list, table.list, table.footprints)) << "the felt and both cards lie still";
  EXPECT_FALSE(still.Follow(table.list, table.list, table.footprints)) << "and stay so";
  EXPECT_TRUE(still.Follow(table.list, slid.list, slid.footprints)) << "B moved";
  for (unsigned i = 0; i < StillCommands::STILL_FRAMES; ++i) still.Follow(slid.list, slid.list, slid.footprints);
  EXPECT_TRUE(still.IsStill(2)) << "B lies still again";
  EXPECT_TRUE(still.Follow(slid.list, gone.list, gone.footprints)) << "B went";
  const Frame over{{"A", 100}, {"B", 105}}, under{{"B", 105}, {"A", 100}};
  for (unsigned i = 0; i < StillCommands::STILL_FRAMES; ++i)
    still.Follow(i ? over.list : gone.list, over.list, over.footprints);
  EXPECT_TRUE(still.Follow(over.list, under.list, under.footprints)) << "B went under A, where neither moved";
  still.Forget();
  EXPECT_FALSE(still.Follow(gone.list, gone.list, gone.footprints));
  EXPECT_FALSE(still.Any()) << "forgotten, every command counts as new";
}

}  // namespace
