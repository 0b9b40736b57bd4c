#include "layouts/LobbyScreen.h"

#include "assets/AssetNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/ScreenBackdrop.h"
#include "layouts/StorageNoticeLayout.h"
#include "layouts/TypeScale.h"
#include "layouts/WalletBadge.h"
#include "screens/LobbyManager.h"
#include "screens/StatisticsPanel.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr float CORNER_BUTTON_WIDTH = 170;
constexpr Vector2 PLAY_BUTTON{420, 100};
constexpr Vector2 STORE_BUTTON{300, LayoutKit::THUMB};
constexpr Vector2 CHIPS_BUTTON{440, 106};
constexpr float CHIPS_COIN_SIDE = 60;
constexpr Vector2 STATISTICS_PANEL{720, 540};
constexpr Vector2 UPRIGHT_STATISTICS_PANEL{690, 540};
constexpr float STATISTICS_BUTTON_WIDTH = 200;
constexpr Vector2 STATISTICS_ROW{620, 44};
constexpr float STATISTICS_VALUE_WIDTH = 240;  // the labels take the rest of the row
constexpr Vector2 STATISTICS_ACTION{200, LayoutKit::THUMB};
constexpr float TOP_ROW_GAP = 16;
constexpr Color CURTAIN{0, 0, 0, 0.6f};

// Lying down the menu stands in the middle of the screen, as laid out on the reference screen;
// upright it stands in the lower half, under the thumb, each item this far above the bottom edge.
constexpr float UPRIGHT_WALLET = -540, UPRIGHT_PLAY = -420, UPRIGHT_STORE = -305, UPRIGHT_CHIPS = -170;

// The lobby dimmed under a panel opened over it, which is shown and hidden with it; taps
// beside the panel stop at the curtain. The panel lies on it, centred.
GameObject& Curtain(LayoutKit& kit, const char* name) {
  Engine::UIImage& curtain =
      kit.Panel(name, nullptr, {ScreenArrangement::REFERENCE.x / 2, ScreenArrangement::REFERENCE.y / 2},
                ScreenArrangement::REFERENCE, nullptr, CURTAIN);
  curtain.fillWithoutSprite = true;
  ScreenArrangement::FillScreen(curtain.gameObject(), false);
  return curtain.gameObject();
}

// Play in the middle under the wallet, the store beneath it; settings and help in the top corners,
// the statistics beside help.
void BuildMenu(LayoutKit& kit, LobbyManager& lobby) {
  auto play = kit.Button(
      "PlayButton", nullptr, {640, 368}, PLAY_BUTTON, Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD),
      [&lobby] { lobby.OnPlayHoldEmGame(); }, TypeScale::DISPLAY);
  lobby.playText = play.caption;
  ScreenArrangement::CentredFromBottomUpright(play.button->gameObject(), UPRIGHT_PLAY);

  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  auto button = [&](const char* name, Vector2 at, Vector2 size, float captionSize, void (LobbyManager::*handler)()) {
    return kit
        .Button(
            name, nullptr, at, size, plain, [&lobby, handler] { (lobby.*handler)(); }, captionSize, LayoutKit::SLATE)
        .caption;
  };
  const float topRow = LayoutKit::BackButtonAt().y;
  const Vector2 corner{CORNER_BUTTON_WIDTH, LayoutKit::Thumb()};
  lobby.settingsText = button("SettingsButton", {20 + corner.x / 2, topRow}, corner, TypeScale::Least(),
                              &LobbyManager::OnSettingsClicked);
  lobby.helpText =
      button("HelpButton", {1260 - corner.x / 2, topRow}, corner, TypeScale::Least(), &LobbyManager::OnHelpClicked);
  lobby.storeText = button("StoreButton", {640, 472}, STORE_BUTTON, TypeScale::BODY, &LobbyManager::OnStoreClicked);
  ScreenArrangement::CentredFromBottomUpright(*lobby.storeText->gameObject().Parent(), UPRIGHT_STORE);
}

// The chips button: a coin, its caption on top and the advert's state beneath.
void BuildChipsOffer(LayoutKit& kit, LobbyManager& lobby) {
  auto chips = kit.Button(
      "GetChipsButton", nullptr, {640, 590}, CHIPS_BUTTON, Engine::Resources::LoadSprite(AssetNames::BUTTON_GREEN),
      [&lobby] { lobby.OnWatchClicked(); }, TypeScale::HEADING);
  GameObject& button = chips.button->gameObject();
  ScreenArrangement::CentredFromBottomUpright(button, UPRIGHT_CHIPS);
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
  Engine::UIText& state =
      kit.Text("GetChipsButtonStateText", &button, {textX, 20}, {textWidth, 32},
               {TypeScale::CAPTION, true, Color::FromBytes(232, 246, 228), Engine::TextAlign::Center});
  state.raycastTarget = false;
  lobby.getChipsButtonText = &state;
}

// The statistics panel over the whole lobby, closed until its button beside Help opens it.
void BuildStatistics(LayoutKit& kit, LobbyManager& lobby) {
  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  // Its button beside Help, built first so that the curtain dims it too.
  const float statisticsX = 1260 - CORNER_BUTTON_WIDTH - TOP_ROW_GAP - STATISTICS_BUTTON_WIDTH / 2;
  auto opener =
      kit.Button("StatisticsButton", nullptr, {statisticsX, LayoutKit::BackButtonAt().y},
                 {STATISTICS_BUTTON_WIDTH, LayoutKit::Thumb()}, plain, nullptr, TypeScale::Least(), LayoutKit::SLATE);
  lobby.statisticsText = opener.caption;
  opener.caption->fit.minSize = TypeScale::FINE;  // "Estadísticas" shrinks to fit the smallest phones
  GameObject& curtain = Curtain(kit, "StatisticsPanel");
  auto& panel = curtain.AddComponent<StatisticsPanel>();
  Engine::UIImage& frame =
      kit.Panel("StatisticsFrame", &curtain, {}, STATISTICS_PANEL, Engine::Resources::LoadSprite(AssetNames::PANEL));
  GameObject* p = &frame.gameObject();
  Engine::Arrangement& size = ScreenArrangement::Place(*p, {}, {});
  size.landscapeSize = STATISTICS_PANEL, size.portraitSize = UPRIGHT_STATISTICS_PANEL;
  size.Apply();
  panel.titleText = &kit.Text("StatisticsTitle", p, {0, -212}, {STATISTICS_ROW.x, 50},
                              {TypeScale::HEADING, true, Color::FromBytes(255, 223, 120), Engine::TextAlign::Center});
  for (std::size_t row = 0; row < StatisticsPanel::ROW_COUNT; ++row) {
    const float y = -150 + 52 * static_cast<float>(row);
    const float labelWidth = STATISTICS_ROW.x - STATISTICS_VALUE_WIDTH;
    const float left = -STATISTICS_ROW.x / 2;
    panel.labelTexts[row] =
        &kit.Text("StatisticsLabel", p, {left + labelWidth / 2, y}, {labelWidth, STATISTICS_ROW.y},
                  {TypeScale::CAPTION, false, Color::FromBytes(232, 236, 240), Engine::TextAlign::Left});
    panel.valueTexts[row] = &kit.Text("StatisticsValue", p, {left + labelWidth + STATISTICS_VALUE_WIDTH / 2, y},
                                      {STATISTICS_VALUE_WIDTH, STATISTICS_ROW.y},
                                      {TypeScale::BODY, true, Color::White(), Engine::TextAlign::Right});
    panel.valueTexts[row]->fit = LayoutKit::AmountFit(TypeScale::FINE);
  }

  Engine::SpritePtr red = Engine::Resources::LoadSprite(AssetNames::BUTTON_RED);
  auto button = [&](const char* name, GameObject& row, float x, const Engine::SpritePtr& sprite, auto handler) {
    Color tint = sprite == plain ? LayoutKit::SLATE : Color::White();
    return kit
        .Button(
            name, &row, {x, 0}, STATISTICS_ACTION, sprite, [&panel, handler] { (panel.*handler)(); },
            TypeScale::CAPTION, tint)
        .caption;
  };
  constexpr float ACTIONS_Y = 196;
  GameObject& actions = kit.Empty("StatisticsActions", p, {0, ACTIONS_Y, 0});
  panel.actions = &actions;
  panel.resetText = button("ResetStatisticsButton", actions, -120, red, &StatisticsPanel::OnResetClicked);
  panel.closeText = button("CloseStatisticsButton", actions, 120, plain, &StatisticsPanel::OnCloseClicked);
  GameObject& confirmation = kit.Empty("ResetConfirmation", p, {0, ACTIONS_Y, 0});
  panel.confirmation = &confirmation;
  panel.questionText =
      &kit.Text("ResetQuestion", &confirmation, {0, -68}, {STATISTICS_ROW.x, 36},
                {TypeScale::CAPTION, true, Color::FromBytes(255, 200, 170), Engine::TextAlign::Center});
  panel.confirmText = button("ConfirmResetButton", confirmation, -120, red, &StatisticsPanel::OnConfirmResetClicked);
  panel.cancelText = button("CancelResetButton", confirmation, 120, plain, &StatisticsPanel::OnCancelResetClicked);

  opener.button->onClick = [&panel] { panel.Open(); };
}

}  // namespace

void LobbyScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  ScreenBackdrop::Build(kit);
  auto& lobby = kit.Empty("LobbyManager").AddComponent<LobbyManager>();
  lobby.walletText = &WalletBadge::Build(kit, {640, 264});
  ScreenArrangement::CentredFromBottomUpright(*lobby.walletText->gameObject().Parent(), UPRIGHT_WALLET);
  BuildMenu(kit, lobby);
  BuildChipsOffer(kit, lobby);
  BuildStatistics(kit, lobby);
  StorageNoticeLayout::OnMenu(kit);
}

}  // namespace Brimvale
