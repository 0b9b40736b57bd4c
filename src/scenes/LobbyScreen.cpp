/*
 * Lays out the lobby once, when the scene is built: the backdrop first, then one LobbyManager,
 * then the wallet badge, the menu and the chips offer. Data runs one way here, as the builders
 * create widgets and store pointers to their texts, and to the chips button, in the manager.
 * Control comes back through the click callbacks, which hold a reference to that same manager and
 * call its handlers.
 */
#include "scenes/LobbyScreen.h"

#include "assets/AssetNames.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "scenes/LayoutKit.h"
#include "scenes/ScreenBackdrop.h"
#include "scenes/WalletBadge.h"
#include "screens/LobbyManager.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr Vector2 CORNER_BUTTON{170, LayoutKit::THUMB};
constexpr Vector2 PLAY_BUTTON{420, 100};
constexpr Vector2 STORE_BUTTON{300, LayoutKit::THUMB};
constexpr Vector2 CHIPS_BUTTON{440, 106};
constexpr float CHIPS_COIN_SIDE = 60;

// Play in the middle under the wallet, the free chips screen beneath it; settings and help in the top corners.
void BuildMenu(LayoutKit& kit, LobbyManager& lobby) {
  auto play = kit.Button("PlayButton", nullptr, {640, 368}, PLAY_BUTTON,
                         Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD), [&lobby] { lobby.OnPlayHoldEmGame(); },
                         46);
  lobby.playText = play.caption;

  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  // The handler is captured by copy because the parameter is gone once this lambda returns, while
  // the click comes later. The manager is captured by reference, so it has to outlive the buttons.
  auto button = [&](const char* name, Vector2 at, Vector2 size, float captionSize, void (LobbyManager::*handler)()) {
    return kit
        .Button(name, nullptr, at, size, plain, [&lobby, handler] { (lobby.*handler)(); }, captionSize,
                LayoutKit::SLATE)
        .caption;
  };
  // Positions are centres, so half the width is added to keep a 20 margin: 20 + 170 / 2 = 105.
  // Help mirrors this from 1260, giving 1175.
  lobby.settingsText = button("SettingsButton", {20 + CORNER_BUTTON.x / 2, LayoutKit::BACK_BUTTON_AT.y}, CORNER_BUTTON, 22,
                              &LobbyManager::OnSettingsClicked);
  lobby.helpText = button("HelpButton", {1260 - CORNER_BUTTON.x / 2, LayoutKit::BACK_BUTTON_AT.y}, CORNER_BUTTON, 22,
                          &LobbyManager::OnHelpClicked);
  lobby.storeText = button("StoreButton", {640, 472}, STORE_BUTTON, 28, &LobbyManager::OnStoreClicked);
}

// The chips button: a coin, its caption on top and the advert's state beneath.
void BuildChipsOffer(LayoutKit& kit, LobbyManager& lobby) {
  auto chips = kit.Button("GetChipsButton", nullptr, {640, 590}, CHIPS_BUTTON,
                          Engine::Resources::LoadSprite(AssetNames::BUTTON_GREEN), [&lobby] { lobby.OnWatchClicked(); },
                          30);
  GameObject& button = chips.button->gameObject();
  lobby.getChipsButton = chips.button;
  lobby.getChipsText = chips.caption;
  const float textX = CHIPS_COIN_SIDE / 2;
  // With a 440 wide button this gives 320, centred at 30, so the text spans -130 to 190. The coin
  // spans -198 to -138, which leaves a gap of 8 between them.
  const float textWidth = CHIPS_BUTTON.x - CHIPS_COIN_SIDE - 60;
  chips.caption->gameObject().transform().localPosition = {textX, -19, 0};
  chips.caption->size = {textWidth, 38};

  Engine::UIImage& coin = kit.Panel("GetChipsCoin", &button, {-(CHIPS_BUTTON.x / 2) + 22 + CHIPS_COIN_SIDE / 2, 0},
                                    {CHIPS_COIN_SIDE, CHIPS_COIN_SIDE}, Engine::Resources::LoadSprite(AssetNames::COIN));
  coin.sliceBorder = 0;
  // The coin and the state text lie over the button, so neither may take the pointer from it.
  coin.raycastTarget = false;
  Engine::UIText& state = kit.Text("GetChipsButtonStateText", &button, {textX, 20}, {textWidth, 32},
                                   {23, true, Color::FromBytes(232, 246, 228), Engine::TextAlign::Center});
  state.raycastTarget = false;
  lobby.getChipsButtonText = &state;
}

}  // namespace

void LobbyScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  ScreenBackdrop::Build(kit);
  // Made before the builders run, since they fill its fields and bind their callbacks to it.
  auto& lobby = kit.Empty("LobbyManager").AddComponent<LobbyManager>();
  lobby.walletText = &WalletBadge::Build(kit, {640, 264});
  BuildMenu(kit, lobby);
  BuildChipsOffer(kit, lobby);
}

}  // namespace Brimvale
