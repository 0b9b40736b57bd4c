#pragma once

#include <array>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class UIText;
}  // namespace Engine

namespace Brimvale {

// The lobby's panel of the human's statistics. Reset asks first: the panel's own
// buttons give way to a question with a confirm and a cancel.
class StatisticsPanel : public Engine::ComponentOf<StatisticsPanel> {
 public:
  static constexpr int ROW_COUNT = 5;

  // Provided by the screen's layout.
  Engine::UIText* titleText = nullptr;
  // Hands played, hands won, biggest pot won, best hand held, chips spent on peeks.
  std::array<Engine::UIText*, ROW_COUNT> labelTexts{};
  std::array<Engine::UIText*, ROW_COUNT> valueTexts{};
  Engine::GameObject* actions = nullptr;       // reset and close
  Engine::GameObject* confirmation = nullptr;  // the question, confirm and cancel
  Engine::UIText *resetText = nullptr, *closeText = nullptr, *questionText = nullptr, *confirmText = nullptr,
                 *cancelText = nullptr;

  void Awake() override;

  void Open();
  void OnCloseClicked();
  void OnResetClicked();
  void OnConfirmResetClicked();
  void OnCancelResetClicked();

  bool IsOpen() const;
  bool IsAskingToReset() const;

 private:
  void ShowFigures();
  void AskToReset(bool asking);
};

}  // namespace Brimvale
