#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class UIImage;
class UIText;
}  // namespace Engine

namespace Brimvale {

// The short result of a pot at the top of the table: a title line and a line per
// winner on a plate that grows down with the lines. A line too long for the plate is
// drawn smaller, down to a size that still reads.
class ResultBanner : public Engine::ComponentOf<ResultBanner> {
 public:
  static constexpr float LINE_HEIGHT = 26;
  static constexpr float PADDING = 10;
  static constexpr float TITLE_SIZE = 21;
  static constexpr float LINE_SIZE = 18;
  static constexpr float SMALLEST_SIZE = 12;

  // Provided by the table screen's layout: the plate, then the title and the winners' lines from the top.
  Engine::UIImage* plate = nullptr;
  std::vector<Engine::UIText*> lineTexts;

  void Awake() override { Hide(); }
  void Show(const std::vector<std::string>& lines);
  void Hide();
  // The lines on the table now; none while the banner is hidden.
  std::vector<std::string> ShownLines() const;
};

}  // namespace Brimvale
