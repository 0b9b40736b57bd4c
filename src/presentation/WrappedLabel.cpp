#include "presentation/WrappedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIText.h"
#include "presentation/TextWrap.h"

namespace Brimvale {

// A turned screen, or a layout that moves its rows, may give them another width: the text is broken again.
void WrappedLabel::Update() {
  if (!_started || text != _shown || _shownRevision != Engine::Screen::Revision() || RowWidth() != _shownWidth) Show();
}

float WrappedLabel::RowWidth() const { return rows.empty() ? 0 : rows.front()->size.x; }

void WrappedLabel::Show() {
  _shown = text;
  _shownRevision = Engine::Screen::Revision();
  _shownWidth = RowWidth();
  _started = true;
  if (rows.empty()) return;
  std::vector<std::string> wrapped = TextWrap::Rows(*rows.front(), text);
  // More rows than the label has: the last one takes the rest, and its fit shrinks it.
  while (wrapped.size() > rows.size()) {
    wrapped[wrapped.size() - 2] += " " + wrapped.back();
    wrapped.pop_back();
  }
  const float middle = (static_cast<float>(wrapped.size()) - 1) / 2;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Engine::UIText& row = *rows[i];
    row.gameObject().SetActive(i < wrapped.size());
    if (i >= wrapped.size()) continue;
    row.text = wrapped[i];
    row.transform().localPosition = {0, (static_cast<float>(i) - middle) * rowHeight, 0};
  }
}

}  // namespace Brimvale
