#pragma once

#include <cstddef>
#include <vector>

#include "platform/sdl/ChangedRegion.h"

namespace Engine {

// Which commands of a frame lie still: those drawn alike for the last few frames (the felt, the
// seats, the deck, the board once dealt), which the renderer keeps drawn together in a texture so
// a changed rectangle copies them at once and draws only the moving parts over them. A still
// command drawn after a moving one that it overlaps counts as moving while they overlap: it has to
// come out over the moving one, and the moving parts are drawn over the texture.
class StillCommands {
 public:
  // Frames a command is drawn alike before it counts as still: a card that lands lies still a
  // moment later, while one that moves on at once never costs a drawing into the texture.
  static constexpr unsigned STILL_FRAMES = 8;

  // Follows the frame after on from the frame before, the one followed last; footprints are
  // after's. Returns whether the still commands changed (came or went).
  bool Follow(const DrawList& before, const DrawList& after, const std::vector<ChangedRegion::Footprint>& footprints);
  // Starts again: every command of the next frame counts as new.
  void Forget();

  bool IsStill(std::size_t command) const { return _still[command]; }
  bool Any() const { return _count > 0; }

 private:
  // For each command of after, the command of before it carries on from, or ChangedRegion::NEW:
  // those kept in their place, and others drawn alike anywhere in before.
  static std::vector<std::size_t> CarriedOn(const DrawList& before, const DrawList& after,
                                            std::vector<std::size_t> inPlace);

  std::vector<unsigned> _ages;  // frames in a row each command of the last frame was drawn alike in
  std::vector<bool> _still;
  std::size_t _count = 0;
};

}  // namespace Engine
