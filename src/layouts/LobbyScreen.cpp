#include "layouts/LobbyScreen.h"

#include "assets/AssetNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/OutOfChipsOffer.h"
#include "layouts/ScreenBackdrop.h"
#include "layouts/WalletBadge.h"
#include "screens/LobbyManager.h"
#include "screens/StatisticsPanel.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr Vector2 CORNER_BUTTON{170, 56};
constexpr Vector2 PLAY_BUTTON{420, 100};
constexpr Vector2 STORE_BUTTON{300, 66};
constexpr Vector2 CHIPS_BUTTON{440, 106};
constexpr float CHIPS_COIN_SIDE = 60;
constexpr Vector2 STATISTICS_PANEL{720, 500};
constexpr Vector2 STATISTICS_BUTTON{200, 56};
constexpr Vector2 STATISTICS_ROW{620, 44};
constexpr float STATISTICS_VALUE_WIDTH = 240;  // the labels take the rest of the row
constexpr Vector2 STATISTICS_ACTION{200, 58};

// Play in the middle under the wallet, the free chips screen beneath it; settings and help in the top corners.
void BuildMenu(LayoutKit& kit, LobbyManager& lobby) {
  auto play = kit.Button(
      "PlayButton", nullptr, {640, 368}, PLAY_BUTTON, Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD),
      [&lobby] { lobby.OnPlayHoldEmGame(); }, 46);
  lobby.playText = play.caption;

  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  auto button = [&](const char* name, Vector2 at, Vector2 size, float captionSize, void (LobbyManager::*handler)()) {
    return kit
        .Button(
            name, nullptr, at, size, plain, [&lobby, handler] { (lobby.*handler)(); }, captionSize, LayoutKit::SLATE)
        .caption;
  };
  lobby.settingsText =
      button("SettingsButton", {20 + CORNER_BUTTON.x / 2, 40}, CORNER_BUTTON, 22, &LobbyManager::OnSettingsClicked);
  lobby.helpText =
      button("HelpButton", {1260 - CORNER_BUTTON.x / 2, 40}, CORNER_BUTTON, 22, &LobbyManager::OnHelpClicked);
  lobby.storeText = button("StoreButton", {640, 472}, STORE_BUTTON, 28, &LobbyManager::OnStoreClicked);
}

// The chips button: a coin, its caption on top and the advert's state beneath.
void BuildChipsOffer(LayoutKit& kit, LobbyManager& lobby) {
  auto chips = kit.Button(
      "GetChipsButton", nullptr, {640, 590}, CHIPS_BUTTON, Engine::Resources::LoadSprite(AssetNames::BUTTON_GREEN),
      [&lobby] { lobby.OnWatchClicked(); }, 30);
  GameObject& button = chips.button->gameObject();
  lobby.getChipsButton = chips.button;
  lobby.getChipsText = chips.caption;
  const float textX = CHIPS_COIN_SIDE / 2;
  const float textWidth = CHIPS_BUTTON.x - CHIPS_COIN_SIDE - 60;
  chips.caption->gameObject().transform().localPosition = {textX, -19, 0};
  chips.caption->size = {textWidth, 38};

  Engine::UIImage& coin =
      kit.Panel("GetChipsCoin", &button, {-(CHIPS_BUTTON.x / 2) + 22 + CHIPS_COIN_SIDE / 2, 0},
                {CHIPS_COIN_SIDE, CHIPS_COIN_SIDE}, Engine::Resources::LoadSprite(AssetNames::COIN));
  coin.sliceBorder = 0;
  coin.raycastTarget = false;
  Engine::UIText& state = kit.Text("GetChipsButtonStateText", &button, {textX, 20}, {textWidth, 32},
                                   {23, true, Color::FromBytes(232, 246, 228), Engine::TextAlign::Center});
  state.raycastTarget = false;
  lobby.getChipsButtonText = &state;
}

// The statistics panel over the whole lobby, closed until its button under Help opens it.
void BuildStatistics(LayoutKit& kit, LobbyManager& lobby) {
  Engine::UIImage& frame = kit.Panel("StatisticsPanel", nullptr, {640, 370}, STATISTICS_PANEL,
                                     Engine::Resources::LoadSprite(AssetNames::PANEL));
  GameObject* p = &frame.gameObject();
  auto& panel = p->AddComponent<StatisticsPanel>();
  panel.titleText = &kit.Text("StatisticsTitle", p, {0, -200}, {STATISTICS_ROW.x, 50},
                              {34, true, Color::FromBytes(255, 223, 120), Engine::TextAlign::Center});
  for (std::size_t row = 0; row < StatisticsPanel::ROW_COUNT; ++row) {
    const float y = -130 + 54 * static_cast<float>(row);
    const float labelWidth = STATISTICS_ROW.x - STATISTICS_VALUE_WIDTH;
    const float left = -STATISTICS_ROW.x / 2;
    panel.labelTexts[row] = &kit.Text("StatisticsLabel", p, {left + labelWidth / 2, y}, {labelWidth, STATISTICS_ROW.y},
                                      {24, false, Color::FromBytes(232, 236, 240), Engine::TextAlign::Left});
    panel.valueTexts[row] =
        &kit.Text("StatisticsValue", p, {left + labelWidth + STATISTICS_VALUE_WIDTH / 2, y},
                  {STATISTICS_VALUE_WIDTH, STATISTICS_ROW.y}, {26, true, Color::White(), Engine::TextAlign::Right});
    panel.valueTexts[row]->fit = LayoutKit::AmountFit(16);
  }

  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  Engine::SpritePtr red = Engine::Resources::LoadSprite(AssetNames::BUTTON_RED);
  auto button = [&](const char* name, GameObject& row, float x, const Engine::SpritePtr& sprite, auto handler) {
    Color tint = sprite == plain ? LayoutKit::SLATE : Color::White();
    return kit
        .Button(
            name, &row, {x, 0}, STATISTICS_ACTION, sprite, [&panel, handler] { (panel.*handler)(); }, 24, tint)
        .caption;
  };
  GameObject& actions = kit.Empty("StatisticsActions", p, {0, 190, 0});
  panel.actions = &actions;
  panel.resetText = button("ResetStatisticsButton", actions, -120, red, &StatisticsPanel::OnResetClicked);
  panel.closeText = button("CloseStatisticsButton", actions, 120, plain, &StatisticsPanel::OnCloseClicked);
  GameObject& confirmation = kit.Empty("ResetConfirmation", p, {0, 190, 0});
  panel.confirmation = &confirmation;
  panel.questionText = &kit.Text("ResetQuestion", &confirmation, {0, -50}, {STATISTICS_ROW.x, 36},
                                 {24, true, Color::FromBytes(255, 200, 170), Engine::TextAlign::Center});
  panel.confirmText = button("ConfirmResetButton", confirmation, -120, red, &StatisticsPanel::OnConfirmResetClicked);
  panel.cancelText = button("CancelResetButton", confirmation, 120, plain, &StatisticsPanel::OnCancelResetClicked);

  lobby.statisticsText = kit.Button(
                                "StatisticsButton", nullptr, {1260 - STATISTICS_BUTTON.x / 2, 108}, STATISTICS_BUTTON,
                                plain, [&panel] { panel.Open(); }, 22, LayoutKit::SLATE)
                             .caption;
}

}  // namespace

void LobbyScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  ScreenBackdrop::Build(kit);
  auto& lobby = kit.Empty("LobbyManager").AddComponent<LobbyManager>();
  lobby.walletText = &WalletBadge::Build(kit, {640, 264});
  BuildMenu(kit, lobby);
  BuildChipsOffer(kit, lobby);
  BuildStatistics(kit, lobby);
  // Over the Play and free chips buttons, which wait behind it until the panel is closed.
  lobby.outOfChipsPanel = &OutOfChipsOffer::Build(kit, {640, 410}, OutOfChipsOffer::Taps::StopAtPanel);
}

}  // namespace Brimvale
