#include "presentation/TextWrap.h"

#include "engine/render/Graphics.h"
#include "engine/ui/UIText.h"

namespace Brimvale {

namespace {
bool FitsOn(const Engine::UIText& label, const std::string& text) {
  const float width = label.ScreenRect().width;
  const Engine::TextFit::Shown shown = label.fit.Apply(text, label.style.size, label.style.bold, width);
  return Engine::Graphics::MeasureText(shown.text, shown.size, label.style.bold).x <= width + 0.5f;
}
}  // namespace

std::vector<std::string> TextWrap::Rows(const Engine::UIText& label, const std::string& text) {
  std::vector<std::string> rows;
  std::string row;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    std::string longer = row;
    if (!longer.empty()) longer += ' ';
    longer += word;
    if (row.empty() || FitsOn(label, longer)) {
      row = longer;
    } else {
      rows.push_back(row);
      row = word;
    }
    start = end + 1;
  }
  rows.push_back(row);
  // A last row of one word takes the word before it along, if the two fit together.
  if (rows.size() > 1 && row.find(' ') == std::string::npos) {
    std::string& previous = rows[rows.size() - 2];
    const std::size_t cut = previous.rfind(' ');
    if (cut != std::string::npos) {
      std::string joined = previous.substr(cut + 1);
      joined += ' ';
      joined += row;
      if (FitsOn(label, joined)) {
        previous.erase(cut);
        rows.back() = std::move(joined);
      }
    }
  }
  return rows;
}

}  // namespace Brimvale
