#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class UIText;
}

namespace Brimvale {

// A label that breaks its text between words into as many rows as it has, centred on its object,
// so that a long name in a narrow box keeps a size that reads rather than shrinking.
class WrappedLabel : public Engine::ComponentOf<WrappedLabel> {
 public:
  std::string text;
  // Provided by the layout: the rows, children of this object, each the label's whole width.
  std::vector<Engine::UIText*> rows;
  float rowHeight = 0;

  void Update() override;

 private:
  void Show();
  float RowWidth() const;
  std::string _shown;
  float _shownWidth = 0;
  int _shownRevision = -1;
  bool _started = false;
};

}  // namespace Brimvale
