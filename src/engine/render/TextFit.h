#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// How a label keeps a long text inside its width: first the text shrinks, down to a floor
// size; past the floor it shows a shortened form of the text (an amount abbreviated), the first
// of its ever shorter forms that fits, or the shortest.
struct TextFit {
  float minSize = 0;  // 0: the text keeps its size, however long
  std::vector<std::function<std::string(const std::string&)>> shortenings;

  struct Shown {
    std::string text;
    float size;
  };
  // The text and size to draw in place of text at size within maxWidth, all in one unit, of
  // which pointsPerUnit screen points are measured with the backend's font.
  Shown Apply(const std::string& text, float size, bool bold, float maxWidth, float pointsPerUnit = 1) const;
};

}  // namespace Engine
