#include "layouts/StoreScreen.h"

#include <algorithm>

#include "assets/AssetNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/ScreenBackdrop.h"
#include "layouts/StorageNoticeLayout.h"
#include "layouts/TypeScale.h"
#include "layouts/WalletBadge.h"
#include "screens/StoreFacade.h"
#include "screens/WalletDisplay.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr Vector2 PANEL_CENTER{640, 484};
constexpr Vector2 PANEL{480, 320};
constexpr Vector2 FREE_CHIPS_BUTTON{380, 104};
// Upright, the wallet and the offer stand in the lower half, under the thumb (points above the bottom edge).
constexpr float UPRIGHT_WALLET = -500, UPRIGHT_PANEL = -250;
const Color DARK_TEXT = Color::FromBytes(74, 34, 0);

// Coins piled above the button, the middle one in front.
void BuildCoins(LayoutKit& kit, GameObject& panel) {
  Engine::SpritePtr coin = Engine::Resources::LoadSprite(AssetNames::COIN);
  const struct {
    const char* name = nullptr;
    Vector2 at;
    float side = 0;
  } coins[] = {{"CoinLeft", {-62, -66}, 76}, {"CoinRight", {62, -66}, 76}, {"CoinMiddle", {0, -78}, 96}};
  for (const auto& c : coins) {
    Engine::UIImage& image = kit.Panel(c.name, &panel, c.at, {c.side, c.side}, coin);
    image.sliceBorder = 0;
    image.raycastTarget = false;
  }
}

}  // namespace

void StoreScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  ScreenBackdrop::Build(kit);
  GameObject& controller = kit.Empty("StoreFacade");
  auto& store = controller.AddComponent<StoreFacade>();
  // The wallet, so that the chips just taken show at once.
  Engine::UIText& wallet = WalletBadge::Build(kit, {640, 264});
  controller.AddComponent<WalletDisplay>().walletText = &wallet;
  ScreenArrangement::CentredFromBottomUpright(*wallet.gameObject().Parent(), UPRIGHT_WALLET);

  auto back = kit.Button(
      "BackButton", nullptr, LayoutKit::BackButtonAt(), LayoutKit::BackButtonSize(),
      Engine::Resources::LoadSprite(AssetNames::BUTTON), [&store] { store.OnBackClicked(); }, TypeScale::Least(),
      LayoutKit::SLATE);
  store.backText = back.caption;

  Engine::UIImage& panel =
      kit.Panel("FreeChipsPanel", nullptr, PANEL_CENTER, PANEL, Engine::Resources::LoadSprite(AssetNames::PANEL));
  ScreenArrangement::CentredFromBottomUpright(panel.gameObject(), UPRIGHT_PANEL);
  BuildCoins(kit, panel.gameObject());

  // Two lines, the offer over its state, each at least the least size that reads.
  const Vector2 freeChips{FREE_CHIPS_BUTTON.x, std::max(FREE_CHIPS_BUTTON.y, LayoutKit::Thumb())};
  auto button = kit.Button(
      "GetFreeChipsButton", &panel.gameObject(), {0, 70}, freeChips,
      Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD), [&store] { store.OnFreeChipsClicked(); },
      TypeScale::Readable(TypeScale::HEADING));
  store.getFreeChipsButton = button.button;
  store.freeChipsText = button.caption;
  button.caption->gameObject().transform().localPosition = {0, -20, 0};
  button.caption->size = {FREE_CHIPS_BUTTON.x - 40, 40};
  button.caption->style.color = DARK_TEXT;

  Engine::UIText& state =
      kit.Text("GetFreeChipsButtonStateText", &button.button->gameObject(), {0, 22}, {FREE_CHIPS_BUTTON.x - 40, 34},
               {TypeScale::Readable(TypeScale::CAPTION), true, Color::White(), Engine::TextAlign::Center});
  state.raycastTarget = false;
  store.freeChipsButtonText = &state;
  StorageNoticeLayout::OnMenu(kit);
}

}  // namespace Brimvale
