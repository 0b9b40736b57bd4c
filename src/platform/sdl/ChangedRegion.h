#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

// Where a frame differs from the one drawn before it, as rectangles of output pixels: every
// other pixel would come out as it already is. A command that changed, came or went counts at
// the pixels it covered and those it covers now; the rest of the frame needs no drawing.
class ChangedRegion {
 public:
  // The output pixels a command covers (none when it draws nothing), and whether it must be drawn
  // whole: a picture turned as it is drawn samples its pixels differently when only a part of it
  // is drawn, so a rectangle that cuts it grows to take all of it.
  struct Footprint {
    SDL_Rect pixels{};
    bool drawnWhole = false;
  };
  // A frame's commands and the footprint of each.
  struct Frame {
    const DrawList& list;
    const std::vector<Footprint>& footprints;
  };

  // The rectangles to draw again, none overlapping another.
  static std::vector<SDL_Rect> Between(const Frame& before, const Frame& after);

  // For each command of after, the place of the same command in before, or NEW when it changed
  // or came: as many as can be matched without two changing their order. Commands that keep
  // their place in the order draw the same pixels in the same order as before.
  static constexpr std::size_t NEW = static_cast<std::size_t>(-1);
  static std::vector<std::size_t> Matching(const DrawList& before, const DrawList& after);

 private:
  // A range of commands, from begin up to end.
  struct Span {
    std::size_t begin, end;
  };
  static void MatchBetween(const std::vector<DrawCommand>& old, const std::vector<DrawCommand>& now, Span oldSpan,
                           Span nowSpan, std::vector<std::size_t>& matching);
  static void Add(const SDL_Rect& rect, std::vector<SDL_Rect>& rects);
  static void TakeWholePictures(const std::vector<Footprint>& footprints, std::vector<SDL_Rect>& rects);
};

}  // namespace Engine
