#include "platform/sdl/ChangedRegion.h"

#include <algorithm>

namespace Engine {

std::vector<SDL_Rect> ChangedRegion::Between(const Frame& before, const Frame& after) {
  const std::vector<std::size_t> matching = Matching(before.list, after.list);
  std::vector<bool> kept(before.list.commands.size(), false);
  std::vector<SDL_Rect> rects;
  // A command that changed, came or went counts at the pixels it covered and those it covers now.
  for (std::size_t i = 0; i < matching.size(); ++i) {
    if (matching[i] == NEW) {
      Add(after.footprints[i].pixels, rects);
    } else {
      kept[matching[i]] = true;
    }
  }
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (!kept[i]) Add(before.footprints[i].pixels, rects);
  TakeWholePictures(after.footprints, rects);
  return rects;
}

std::vector<std::size_t> ChangedRegion::Matching(const DrawList& before, const DrawList& after) {
  const std::vector<DrawCommand>& old = before.commands;
  const std::vector<DrawCommand>& now = after.commands;
  std::vector<std::size_t> matching(now.size(), NEW);
  std::size_t first = 0, last = 0;
  const std::size_t shorter = std::min(old.size(), now.size());
  while (first < shorter && old[first] == now[first]) matching[first] = first, ++first;
  while (last < shorter - first && old[old.size() - 1 - last] == now[now.size() - 1 - last]) {
    matching[now.size() - 1 - last] = old.size() - 1 - last;
    ++last;
  }
  MatchBetween(old, now, {first, old.size() - last}, {first, now.size() - last}, matching);
  return matching;
}

void ChangedRegion::MatchBetween(const std::vector<DrawCommand>& old, const std::vector<DrawCommand>& now, Span oldSpan,
                                 Span nowSpan, std::vector<std::size_t>& matching) {
  // The most commands kept in their order between what stayed at both ends (a longest common
  // subsequence): a card that moves through the order, or one that comes while another goes,
  // leaves the rest as they were. Past a size no frame of the game reaches, all of it counts.
  constexpr std::size_t MOST_CELLS = 40000;
  const std::size_t rows = oldSpan.end - oldSpan.begin, columns = nowSpan.end - nowSpan.begin;
  if (rows == 0 || columns == 0 || rows * columns > MOST_CELLS) return;
  // kept[r][c]: the most commands kept among old from row r and now from column c on.
  std::vector<unsigned> kept((rows + 1) * (columns + 1), 0);
  auto at = [columns](std::size_t r, std::size_t c) { return r * (columns + 1) + c; };
  for (std::size_t r = rows; r-- > 0;) {
    for (std::size_t c = columns; c-- > 0;) {
      kept[at(r, c)] = old[oldSpan.begin + r] == now[nowSpan.begin + c]
                           ? kept[at(r + 1, c + 1)] + 1
                           : std::max(kept[at(r + 1, c)], kept[at(r, c + 1)]);
    }
  }
  for (std::size_t r = 0, c = 0; r < rows && c < columns;) {
    if (old[oldSpan.begin + r] == now[nowSpan.begin + c]) {
      matching[nowSpan.begin + c] = oldSpan.begin + r;
      ++r, ++c;
    } else if (kept[at(r + 1, c)] >= kept[at(r, c + 1)]) {
      ++r;
    } else {
      ++c;
    }
  }
}

void ChangedRegion::TakeWholePictures(const std::vector<Footprint>& footprints, std::vector<SDL_Rect>& rects) {
  // Each growth may reach another picture, so look again until none is cut.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Footprint& footprint : footprints) {
      if (!footprint.drawnWhole) continue;
      for (const SDL_Rect& rect : rects) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&rect, &footprint.pixels, &both) || SDL_RectEquals(&both, &footprint.pixels)) continue;
        Add(footprint.pixels, rects);
        grew = true;
        break;
      }
    }
  }
}

void ChangedRegion::Add(const SDL_Rect& rect, std::vector<SDL_Rect>& rects) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect grown = rect;
  // Swallow every rectangle it meets, and again with the larger one, so none overlap.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects.begin(); it != rects.end(); ++it) {
      if (SDL_HasIntersection(&grown, &*it)) {
        SDL_UnionRect(&grown, &*it, &grown);
        rects.erase(it);
        merged = true;
        break;
      }
    }
  }
  rects.push_back(grown);
}

}  // namespace Engine
