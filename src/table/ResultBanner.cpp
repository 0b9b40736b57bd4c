#include "table/ResultBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Brimvale {

void ResultBanner::Show(const std::vector<std::string>& lines) {
  const std::size_t shown = std::min(lines.size(), lineTexts.size());
  for (std::size_t i = 0; i < lineTexts.size(); ++i) {
    Engine::UIText& line = *lineTexts[i];
    line.gameObject().SetActive(i < shown);
    if (i >= shown) continue;
    line.text = lines[i];
    line.style.size = i == 0 ? TITLE_SIZE : LINE_SIZE;
    while (!line.Fits() && line.style.size > SMALLEST_SIZE) line.style.size -= 1;
  }
  const float height = 2 * PADDING + LINE_HEIGHT * static_cast<float>(shown);
  plate->size.y = height;
  plate->transform().localPosition = {0, height / 2, 0};
  gameObject().SetActive(true);
}

void ResultBanner::Hide() { gameObject().SetActive(false); }

std::vector<std::string> ResultBanner::ShownLines() const {
  std::vector<std::string> lines;
  if (!gameObject().ActiveSelf()) return lines;
  for (const Engine::UIText* line : lineTexts)
    if (line->gameObject().ActiveSelf()) lines.push_back(line->text);
  return lines;
}

}  // namespace Brimvale
