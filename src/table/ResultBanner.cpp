#include "table/ResultBanner.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "presentation/TextWrap.h"

namespace Brimvale {

namespace {
const Engine::Color TITLE_COLOR = Engine::Color::FromBytes(255, 223, 120);
const Engine::Color LINE_COLOR = Engine::Color::FromBytes(245, 240, 225);
}  // namespace

void ResultBanner::Update() {
  if (_shownRevision != Engine::Screen::Revision()) Show(std::vector<std::string>(_lines));
}

void ResultBanner::Show(const std::vector<std::string>& lines) {
  _lines = lines;
  _shownRevision = Engine::Screen::Revision();
  std::size_t used = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (used == rowTexts.size()) break;
    Engine::UIText& first = *rowTexts[used];
    first.style.size = i == 0 ? TITLE_SIZE : LINE_SIZE;
    for (const std::string& row : TextWrap::Rows(first, lines[i])) {
      if (used == rowTexts.size()) break;
      Engine::UIText& text = *rowTexts[used++];
      text.text = row;
      text.style.size = first.style.size;
      text.style.color = i == 0 ? TITLE_COLOR : LINE_COLOR;
    }
  }
  for (std::size_t i = 0; i < rowTexts.size(); ++i) rowTexts[i]->gameObject().SetActive(i < used);
  const float height = 2 * PADDING + ROW_HEIGHT * static_cast<float>(used);
  plate->size.y = height;
  plate->transform().localPosition = {0, height / 2, 0};
  gameObject().SetActive(true);
}

void ResultBanner::Hide() {
  _lines.clear();
  gameObject().SetActive(false);
}

std::vector<std::string> ResultBanner::ShownLines() const {
  if (!gameObject().ActiveSelf()) return {};
  return _lines;
}

}  // namespace Brimvale
