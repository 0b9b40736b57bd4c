#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class UIImage;
class UIText;
}  // namespace Engine

namespace Brimvale {

// The short result of a pot on the table: a title line and a line per winner on a plate
// that grows down with them. A line too long for the plate goes on in the rows below, at
// the same size, so that it reads on a phone.
class ResultBanner : public Engine::ComponentOf<ResultBanner> {
 public:
  static constexpr float ROW_HEIGHT = 28;
  static constexpr float PADDING = 10;
  static constexpr float TITLE_SIZE = 22;
  static constexpr float LINE_SIZE = 21;

  // Provided by the table screen's layout: the plate and its rows of text from the top.
  Engine::UIImage* plate = nullptr;
  std::vector<Engine::UIText*> rowTexts;

  void Awake() override { Hide(); }
  // Lays the lines out again when the screen turns: the plate is as wide as its orientation allows.
  void Update() override;
  void Show(const std::vector<std::string>& lines);
  void Hide();
  // The lines on the table now, each whole however many rows it takes; none while the banner is hidden.
  std::vector<std::string> ShownLines() const;

 private:
  std::vector<std::string> _lines;
  int _shownRevision = -1;
};

}  // namespace Brimvale
