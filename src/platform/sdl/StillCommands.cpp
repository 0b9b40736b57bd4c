#include "platform/sdl/StillCommands.h"

#include <utility>

namespace Engine {

bool StillCommands::Follow(const DrawList& before, const DrawList& after,
                           const std::vector<ChangedRegion::Footprint>& footprints) {
  // Forgotten, the last frame has nothing to carry on from.
  const bool followed = _ages.size() == before.commands.size();
  const std::vector<std::size_t> inPlace = followed
                                               ? ChangedRegion::Matching(before, after)
                                               : std::vector<std::size_t>(after.commands.size(), ChangedRegion::NEW);
  const std::vector<std::size_t> carried = followed ? CarriedOn(before, after, inPlace) : inPlace;
  std::vector<unsigned> ages(after.commands.size(), 1);
  std::vector<bool> still(after.commands.size(), false);
  std::vector<SDL_Rect> moving;
  std::size_t count = 0, keptStill = 0;
  bool changed = false;
  for (std::size_t i = 0; i < ages.size(); ++i) {
    if (carried[i] != ChangedRegion::NEW) ages[i] += _ages[carried[i]];
    const SDL_Rect& pixels = footprints[i].pixels;
    bool isStill = ages[i] >= STILL_FRAMES;
    for (const SDL_Rect& under : moving) isStill = isStill && !SDL_HasIntersection(&pixels, &under);
    if (isStill) {
      still[i] = true, ++count;
    } else if (pixels.w > 0 && pixels.h > 0) {
      moving.push_back(pixels);
    }
    // Commands kept in their place keep their order, so the same ones still in the same places
    // are the same still commands in the same order.
    const bool wasStill = inPlace[i] != ChangedRegion::NEW && _still[inPlace[i]];
    changed = changed || isStill != wasStill;
    keptStill += wasStill;
  }
  // A still command of the last frame that this one did not keep in its place went.
  changed = changed || keptStill != _count;
  _ages = std::move(ages);
  _still = std::move(still);
  _count = count;
  return changed;
}

std::vector<std::size_t> StillCommands::CarriedOn(const DrawList& before, const DrawList& after,
                                                  std::vector<std::size_t> inPlace) {
  // A card dealt from the deck passes down through the order of the cards still in it, which
  // stay as they were: each carries on from the same card of the frame before wherever it
  // stood, not only from the one in its own place.
  std::vector<std::size_t> carried = std::move(inPlace);
  std::vector<bool> taken(before.commands.size(), false);
  for (std::size_t from : carried)
    if (from != ChangedRegion::NEW) taken[from] = true;
  for (std::size_t i = 0; i < carried.size(); ++i) {
    if (carried[i] != ChangedRegion::NEW) continue;
    for (std::size_t j = 0; j < before.commands.size(); ++j) {
      if (taken[j] || !(before.commands[j] == after.commands[i])) continue;
      carried[i] = j, taken[j] = true;
      break;
    }
  }
  return carried;
}

void StillCommands::Forget() {
  _ages.clear();
  _still.clear();
  _count = 0;
}

}  // namespace Engine
