#include "screens/StorageNotice.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "errors/NotImplementedError.h"
#include "localization/LocalizedStrings.h"
#include "presentation/TextWrap.h"

namespace Brimvale {

using Engine::SavingState;

std::string StorageNotice::WordsFor(SavingState state) {
  switch (state) {
    case SavingState::Saved: return "";
    case SavingState::Failing: return LocalizedStrings::SAVING_FAILED();
    case SavingState::StorageFull: return LocalizedStrings::BROWSER_STORAGE_FULL();
    case SavingState::ReadOnly: return LocalizedStrings::SAVING_READ_ONLY();
    case SavingState::NotSaved: return LocalizedStrings::SAVING_OFF();
  }
  throw NotImplementedError("SavingState", std::to_string(static_cast<int>(state)));
}

void StorageNotice::Update() {
  const SavingState state = Engine::Preferences::Current().Saving();
  const bool news = Engine::Preferences::IsNews(state);
  const bool holdsPlayUp = !Engine::Preferences::CanKeep(state);
  if (news || (holdsPlayUp && state != _shown)) {
    Show(state);
    _hideAt = holdsPlayUp ? std::numeric_limits<double>::infinity() : Engine::Time::Now() + SECONDS_SHOWN;
  } else if (state == SavingState::Saved || (IsShown() && Engine::Time::Now() >= _hideAt)) {
    Hide();
  } else if (IsShown() && _shownRevision != Engine::Screen::Revision()) {
    Show(_shown);  // the screen turned: the plate takes the width of its new orientation
  }
}

void StorageNotice::Show(SavingState state) {
  _shown = state;
  _shownRevision = Engine::Screen::Revision();
  const float width = Engine::Screen::IsPortrait() ? uprightWidth : lyingDownWidth;
  Engine::UIText& measure = *rowTexts.front();
  measure.size = {width - 2 * SIDE_PADDING, rowHeight};
  const std::vector<std::string> rows = TextWrap::Rows(measure, WordsFor(state));
  const std::size_t used = std::min(rows.size(), rowTexts.size());
  for (std::size_t i = 0; i < rowTexts.size(); ++i) {
    Engine::UIText& text = *rowTexts[i];
    text.gameObject().SetActive(i < used);
    if (i >= used) continue;
    text.text = rows[i];
    text.size = {width - 2 * SIDE_PADDING, rowHeight};
    text.transform().localPosition = {0, PADDING + rowHeight * (static_cast<float>(i) + 0.5f), 0};
  }
  const float height = 2 * PADDING + rowHeight * static_cast<float>(used);
  plate->size = {width, height};
  plate->transform().localPosition = {0, height / 2, 0};
  content->SetActive(true);
}

void StorageNotice::Hide() {
  _shown = SavingState::Saved;
  content->SetActive(false);
}

bool StorageNotice::IsShown() const { return content->ActiveSelf(); }

std::vector<std::string> StorageNotice::ShownRows() const {
  std::vector<std::string> rows;
  if (!IsShown()) return rows;
  for (const Engine::UIText* text : rowTexts)
    if (text->gameObject().ActiveSelf()) rows.push_back(text->text);
  return rows;
}

}  // namespace Brimvale
