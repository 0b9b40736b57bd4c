#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/money/Money.h"
#include "presentation/ButtonWithCaption.h"
#include "screens/ChipRewards.h"

namespace Engine {
class UIButton;
class UIText;
}  // namespace Engine

namespace Brimvale {

// The free chips screen's controller: 25000 chips for the taking once every
// four hours, and the time left until then.
class StoreFacade : public Engine::ComponentOf<StoreFacade> {
 public:
  static constexpr double SECONDS_TO_GET_FREE_CHIPS = ChipRewards::SECONDS_TO_GET_FREE_CHIPS;
  static inline const Engine::Money FREE_REWARD_AMOUNT = ChipRewards::FREE_REWARD_AMOUNT;

  // Provided by the screen's layout.
  Engine::UIText* backText = nullptr;
  Engine::UIText* freeChipsText = nullptr;
  Engine::UIButton* getFreeChipsButton = nullptr;
  Engine::UIText* freeChipsButtonText = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnFreeChipsClicked();
  void OnBackClicked();

  bool CanGetFreeChips() const;

 private:
  void CheckLayout() const;
  void LocalizeScene();
  void UpdateFreeChipsButton();

  std::optional<ChipRewards> _rewards;
  std::optional<ButtonWithCaption> getFreeChipsButtonWithCaption;
};

}  // namespace Brimvale
