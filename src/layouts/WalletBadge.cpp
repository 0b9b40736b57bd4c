#include "layouts/WalletBadge.h"

#include "assets/AssetNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/TypeScale.h"

namespace Brimvale {

namespace {
constexpr Engine::Vector2 PILL{420, 60};
constexpr float COIN_SIDE = 46;
constexpr Engine::Color PILL_TINT{0.07f, 0.09f, 0.08f, 0.8f};
}  // namespace

Engine::UIText& WalletBadge::Build(LayoutKit& kit, Engine::Vector2 center) {
  Engine::UIImage& pill =
      kit.Panel("WalletPanel", nullptr, center, PILL, Engine::Resources::LoadSprite(AssetNames::BUTTON), PILL_TINT);
  pill.raycastTarget = false;
  Engine::UIImage& coin = kit.Panel("WalletCoin", &pill.gameObject(), {-(PILL.x / 2) + 8 + COIN_SIDE / 2, 0},
                                    {COIN_SIDE, COIN_SIDE}, Engine::Resources::LoadSprite(AssetNames::COIN));
  coin.sliceBorder = 0;
  coin.raycastTarget = false;
  Engine::UIText& amount =
      kit.Text("WalletText", &pill.gameObject(), {COIN_SIDE / 2, 0}, {PILL.x - COIN_SIDE - 30, PILL.y - 10},
               {TypeScale::Readable(TypeScale::HEADING), true, Engine::Color::FromBytes(255, 221, 120),
                Engine::TextAlign::Center});
  amount.raycastTarget = false;
  amount.fit = LayoutKit::AmountFit(TypeScale::Least());
  return amount;
}

}  // namespace Brimvale
