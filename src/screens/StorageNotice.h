#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/prefs/Preferences.h"

namespace Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Engine

namespace Brimvale {

// Tells the player in a few words when the game's changes are not being saved, and why, on a
// small plate where no control or text of the screen lies. Each trouble is told once: one that
// lasts the whole game (a read-only file, no file at all) is shown for a while when it is met;
// one that holds play up (a full disk, a full browser storage, while the next hand waits) stays
// in view, on every screen, until saving works again.
class StorageNotice : public Engine::ComponentOf<StorageNotice> {
 public:
  static constexpr float PADDING = 8;
  static constexpr float SIDE_PADDING = 12;
  static constexpr double SECONDS_SHOWN = 10;

  // Provided by the layout: what is shown (a child of the notice's object, which stays active
  // to watch the store), its plate and rows of text from the top, and its width lying down and
  // upright, and the height of a row of its words; the plate hangs centred under the object's place.
  Engine::GameObject* content = nullptr;
  Engine::UIImage* plate = nullptr;
  std::vector<Engine::UIText*> rowTexts;
  float lyingDownWidth = 0;
  float uprightWidth = 0;
  float rowHeight = 0;

  void Awake() override { Hide(); }
  void Update() override;
  bool IsShown() const;
  // The words on the plate, row by row; none while it is hidden.
  std::vector<std::string> ShownRows() const;

  // What the player is told of a state; empty for none.
  static std::string WordsFor(Engine::SavingState state);

 private:
  void Show(Engine::SavingState state);
  void Hide();

  Engine::SavingState _shown = Engine::SavingState::Saved;
  double _hideAt = 0;
  int _shownRevision = -1;
};

}  // namespace Brimvale
