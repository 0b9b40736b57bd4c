/*
 * Compares quads corner by corner and picks out the commands of one kind that a named object drew,
 * in drawing order.
 */
#include "engine/render/DrawList.h"

namespace Engine {

bool operator==(const QuadCommand& a, const QuadCommand& b) {
  for (int i = 0; i < 4; ++i)
    if (!(a.corners[i] == b.corners[i])) return false;
  return a.sprite == b.sprite && a.tint == b.tint && a.sliceBorder == b.sliceBorder && a.source == b.source;
}

// The pointers lead into commands, so they hold only until that vector changes or the list goes
// away.
std::vector<const TextCommand*> DrawList::TextsFrom(const std::string& source) const {
  std::vector<const TextCommand*> found;
  for (auto& command : commands)
    if (auto* text = std::get_if<TextCommand>(&command); text && text->source == source) found.push_back(text);
  return found;
}

std::vector<const QuadCommand*> DrawList::QuadsFrom(const std::string& source) const {
  std::vector<const QuadCommand*> found;
  for (auto& command : commands)
    if (auto* quad = std::get_if<QuadCommand>(&command); quad && quad->source == source) found.push_back(quad);
  return found;
}

}  // namespace Engine
