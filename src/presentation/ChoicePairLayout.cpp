#include "presentation/ChoicePairLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Typeface.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "presentation/WrappedLabel.h"

namespace Brimvale {

namespace {

float Width(const std::string& text, const Engine::TextStyle& style) {
  return Engine::Graphics::MeasureText(text, style.size, style.bold).x;
}

// The least width that holds the text in at most two rows, broken between words.
float TwoRowWidth(const std::string& text, const Engine::TextStyle& style) {
  float least = Width(text, style);
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
    least = std::min(least, std::max(Width(text.substr(0, at), style), Width(text.substr(at + 1), style)));
  return least;
}

const Engine::TextStyle& StyleOf(const WrappedLabel& label) { return label.rows.front()->style; }

void SetRows(WrappedLabel& label, float width, Engine::TextAlign align) {
  for (Engine::UIText* row : label.rows) {
    row->size.x = width;
    row->style.align = align;
  }
}

void Place(Engine::GameObject& object, float x, float y) { object.transform().localPosition = {x, y, 0}; }

}  // namespace

void ChoicePairLayout::Update() {
  std::string words = Engine::Typeface::Current();
  for (const Choice& choice : choices) {
    words += '\n' + choice.heading->text;
    for (const std::string& caption : choice.captions()) words += '\n' + caption;
  }
  if (words == _arrangedFor) return;
  _arrangedFor = std::move(words);
  Arrange();
}

void ChoicePairLayout::Arrange() {
  std::array<float, 2> headings{}, captions{};
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& choice = choices[i];
    headings[i] = TwoRowWidth(choice.heading->text, StyleOf(*choice.heading));
    for (const std::string& caption : choice.captions())
      captions[i] = std::max(captions[i], TwoRowWidth(caption, StyleOf(*choice.caption)) + captionRim);
  }
  const std::array<float, 2> needs{std::max(headings[0], captions[0]), std::max(headings[1], captions[1])};
  if (needs[0] + gap + needs[1] <= width)
    SideBySideIn(needs);
  else
    RowEach(headings, captions);
}

// Halves of the width where both fit in one, else each its need and half the room to spare.
void ChoicePairLayout::SideBySideIn(const std::array<float, 2>& needs) {
  const float half = (width - gap) / 2;
  const float spare = (width - gap - needs[0] - needs[1]) / 2;
  const bool halves = needs[0] <= half && needs[1] <= half;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& choice = choices[i];
    const float own = halves ? half : needs[i] + spare;
    const float x = i == 0 ? (own - width) / 2 : (width - own) / 2;
    SetRows(*choice.heading, own, Engine::TextAlign::Center);
    Place(choice.heading->gameObject(), x, -buttonHeight / 2 - gap / 4);
    choice.button->size = {own, buttonHeight};
    Place(choice.button->gameObject(), x, buttonHeight / 2 + gap / 4);
    SetRows(*choice.caption, own - captionRim, Engine::TextAlign::Center);
  }
}

// Each button as wide as its longest caption needs, and as half the width where its heading leaves that.
void ChoicePairLayout::RowEach(const std::array<float, 2>& headings, const std::array<float, 2>& captions) {
  const float across = width - gap;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& choice = choices[i];
    const float button = std::max(captions[i], std::min(across / 2, across - headings[i]));
    const float heading = across - button;
    const float y = (i == 0 ? -1.f : 1.f) * (buttonHeight / 2 + gap / 4);
    SetRows(*choice.heading, heading, Engine::TextAlign::Left);
    Place(choice.heading->gameObject(), (heading - width) / 2, y);
    choice.button->size = {button, buttonHeight};
    Place(choice.button->gameObject(), (width - button) / 2, y);
    SetRows(*choice.caption, button - captionRim, Engine::TextAlign::Center);
  }
}

}  // namespace Brimvale
