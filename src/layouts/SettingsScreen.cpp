#include "layouts/SettingsScreen.h"

#include <string>

#include "assets/AssetNames.h"
#include "configuration/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/TableParts.h"
#include "layouts/TypeScale.h"
#include "players/PlayerFactory.h"
#include "presentation/ToggleImage.h"
#include "screens/PaceSettingsPanel.h"
#include "screens/SettingsFacade.h"
#include "screens/TurnBuzzSettingRow.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlign;
using Engine::Vector2;

namespace {

constexpr int FIRST_CARD_BACK_IMAGE = 55;  // "Cards_55" is the first card-back design of the sheet
constexpr float CHOOSER_Y = 300;
constexpr Vector2 CHOOSER_SIZE{360, 360};
constexpr float CHOOSER_CONTENT_Y = 20;  // what a chooser shows, between its arrows
constexpr float CHOOSER_SPACING = 390;
constexpr Vector2 ARROW_SIZE{LayoutKit::THUMB, LayoutKit::THUMB};
constexpr float ARROW_OFFSET = 132;
// Upright, the choosers stand two over one below the title and the rows sit along the bottom.
constexpr float PORTRAIT_CHOOSER_WIDTH = 352;
constexpr float PORTRAIT_CHOOSER_X = 182;
constexpr float PORTRAIT_FIRST_CHOOSER_Y = 300;
constexpr float PORTRAIT_SECOND_CHOOSER_Y = 690;
// The three bottom panels stand one over another along the bottom edge (offsets from that edge).
constexpr float PORTRAIT_BOTTOM_PANEL_STEP = 200;
const Color GOLD = Color::FromBytes(255, 214, 102);
const Color CREAM = Color::FromBytes(245, 240, 225);

std::vector<Engine::SpritePtr> NumberedImages(std::string (*name)(int), int first, int count) {
  std::vector<Engine::SpritePtr> images;
  images.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) images.push_back(Engine::Resources::LoadSprite(name(first + i)));
  return images;
}

// One chooser: its panel, its heading and the previous and next arrows round what it shows.
struct Chooser {
  GameObject* panel;
  Engine::UIText* heading;
};

Chooser BuildChooser(LayoutKit& kit, const std::string& name, float x, Vector2 portrait,
                     void (SettingsFacade::*previous)(), void (SettingsFacade::*next)(), SettingsFacade& facade) {
  Engine::UIImage& panel = kit.Panel(name + "Panel", nullptr, {x, CHOOSER_Y}, CHOOSER_SIZE,
                                     Engine::Resources::LoadSprite(AssetNames::PANEL));
  Engine::Arrangement& arrangement = ScreenArrangement::Place(
      panel.gameObject(), ScreenArrangement::NearestEdges({x, CHOOSER_Y}), {{0.5f, 0}, portrait});
  arrangement.landscapeSize = CHOOSER_SIZE;
  arrangement.portraitSize = Vector2{PORTRAIT_CHOOSER_WIDTH, CHOOSER_SIZE.y};
  arrangement.Apply();
  Engine::UIText& heading = kit.Text(name + "Text", &panel.gameObject(), {0, -CHOOSER_SIZE.y / 2 + 40},
                                     {CHOOSER_SIZE.x - 32, 40}, {TypeScale::CAPTION, true, GOLD, TextAlign::Center});
  Engine::SpritePtr arrow = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  kit.Button(
         "Previous" + name + "Button", &panel.gameObject(), {-ARROW_OFFSET, CHOOSER_CONTENT_Y}, ARROW_SIZE, arrow,
         [&facade, previous] { (facade.*previous)(); }, TypeScale::BODY, LayoutKit::SLATE)
      .caption->text = "\u25C0";
  kit.Button(
         "Next" + name + "Button", &panel.gameObject(), {ARROW_OFFSET, CHOOSER_CONTENT_Y}, ARROW_SIZE, arrow,
         [&facade, next] { (facade.*next)(); }, TypeScale::BODY, LayoutKit::SLATE)
      .caption->text = "\u25B6";
  return {&panel.gameObject(), &heading};
}

Engine::UIToggle& BuildToggle(LayoutKit& kit, const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
  Engine::UIImage& image = kit.Panel(name, parent, at, size, nullptr);
  auto& toggle = image.gameObject().AddComponent<Engine::UIToggle>();
  auto& look = image.gameObject().AddComponent<ToggleImage>();
  look.onSprite = Engine::Resources::LoadSprite(AssetNames::TOGGLE_ON);
  look.offSprite = Engine::Resources::LoadSprite(AssetNames::TOGGLE_OFF);
  return toggle;
}

// One switch of a bottom panel: its label from the left, the switch at the right, and the whole
// row a thumb high to tap, label and all, since the switch itself is smaller than a thumb.
struct SwitchRow {
  Engine::UIText* label;
  Engine::UIToggle* toggle;
};

constexpr Vector2 BOTTOM_PANEL{400, 180};
constexpr float PANEL_INSET = 18;  // the frame's border
constexpr Vector2 SWITCH{84, 42};
constexpr float ROW_WIDTH = BOTTOM_PANEL.x - 2 * PANEL_INSET;
constexpr float FIRST_ROW_Y = -LayoutKit::THUMB / 2, SECOND_ROW_Y = LayoutKit::THUMB / 2;

SwitchRow BuildSwitchRow(LayoutKit& kit, const std::string& name, GameObject* panel, float y) {
  constexpr float SWITCH_X = ROW_WIDTH / 2 - 10 - SWITCH.x / 2;
  constexpr float LABEL_LEFT = -ROW_WIDTH / 2 + 8, LABEL_RIGHT = SWITCH_X - SWITCH.x / 2 - 8;
  Engine::UIText& label = kit.Text(name + "Text", panel, {(LABEL_LEFT + LABEL_RIGHT) / 2, y},
                                   {LABEL_RIGHT - LABEL_LEFT, 40}, {TypeScale::FINE, true, CREAM, TextAlign::Left});
  label.fit.minSize = TypeScale::FINE;
  Engine::UIToggle& toggle = BuildToggle(kit, name + "Toggle", panel, {SWITCH_X, y}, SWITCH);
  kit.Panel(name + "Row", &toggle.gameObject(), {-SWITCH_X, 0}, {ROW_WIDTH, LayoutKit::THUMB}, nullptr);
  return {&label, &toggle};
}

// Three panels along the bottom: the table's speed on the left, sound and the deck's colours in the
// middle, the two pace switches on the right.
constexpr float BOTTOM_Y = 610;
constexpr float BOTTOM_SIDE_X = 220;

GameObject* BuildBottomPanel(LayoutKit& kit, const std::string& name, float x, int portraitRowFromBottom) {
  Engine::UIImage& panel =
      kit.Panel(name, nullptr, {x, BOTTOM_Y}, BOTTOM_PANEL, Engine::Resources::LoadSprite(AssetNames::PANEL));
  ScreenArrangement::Place(
      panel.gameObject(), ScreenArrangement::NearestEdges({x, BOTTOM_Y}),
      {{0.5f, 1},
       {0, -(BOTTOM_PANEL.y / 2 + 20) - PORTRAIT_BOTTOM_PANEL_STEP * static_cast<float>(portraitRowFromBottom)}});
  return &panel.gameObject();
}

PaceSettingsPanel& BuildPaceRows(LayoutKit& kit, GameObject& owner) {
  auto& pace = owner.AddComponent<PaceSettingsPanel>();

  GameObject* speed = BuildBottomPanel(kit, "GameSpeedPanel", BOTTOM_SIDE_X, 2);
  pace.gameSpeedText =
      &kit.Text("GameSpeedText", speed, {0, -48}, {ROW_WIDTH, 36}, {TypeScale::CAPTION, true, GOLD, TextAlign::Center});
  pace.gameSpeedValueText = kit.Button(
                                   "GameSpeedButton", speed, {0, 26}, {196, LayoutKit::THUMB},
                                   Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD),
                                   [&pace] { pace.OnNextGameSpeedClicked(); }, TypeScale::CAPTION)
                                .caption;

  GameObject* switches = BuildBottomPanel(kit, "PaceSwitchesPanel", ScreenArrangement::REFERENCE.x - BOTTOM_SIDE_X, 0);
  SwitchRow hurry = BuildSwitchRow(kit, "FastForwardAfterFold", switches, FIRST_ROW_Y);
  pace.fastForwardAfterFoldText = hurry.label;
  pace.fastForwardAfterFoldToggle = hurry.toggle;
  pace.fastForwardAfterFoldToggle->onValueChanged = [&pace](bool) { pace.OnFastForwardAfterFoldClicked(); };
  SwitchRow autoDeal = BuildSwitchRow(kit, "AutoDeal", switches, SECOND_ROW_Y);
  pace.autoDealText = autoDeal.label;
  pace.autoDealToggle = autoDeal.toggle;
  pace.autoDealToggle->onValueChanged = [&pace](bool) { pace.OnAutoDealClicked(); };
  return pace;
}

// The turn's buzz on a panel of its own, one row high: lying down in the top right corner beside
// the title, upright over the bottom panels, under the avatar's chooser.
constexpr Vector2 TURN_BUZZ_PANEL{BOTTOM_PANEL.x, LayoutKit::THUMB + 22};
constexpr float TURN_BUZZ_MARGIN = 10, TURN_BUZZ_Y = 56;

TurnBuzzSettingRow& BuildTurnBuzzRow(LayoutKit& kit, GameObject& owner) {
  auto& row = owner.AddComponent<TurnBuzzSettingRow>();
  const Vector2 at{ScreenArrangement::REFERENCE.x - TURN_BUZZ_MARGIN - TURN_BUZZ_PANEL.x / 2, TURN_BUZZ_Y};
  Engine::UIImage& panel =
      kit.Panel("TurnBuzzPanel", nullptr, at, TURN_BUZZ_PANEL, Engine::Resources::LoadSprite(AssetNames::PANEL));
  const float aboveBottomPanels = 20 + BOTTOM_PANEL.y + 2 * PORTRAIT_BOTTOM_PANEL_STEP + TURN_BUZZ_MARGIN;
  ScreenArrangement::Place(panel.gameObject(), {{1, 0}, {at.x - ScreenArrangement::REFERENCE.x, at.y}},
                           {{0.5f, 1}, {0, -aboveBottomPanels - TURN_BUZZ_PANEL.y / 2}});
  SwitchRow buzz = BuildSwitchRow(kit, "TurnBuzz", &panel.gameObject(), 0);
  row.label = buzz.label;
  row.toggle = buzz.toggle;
  row.toggle->onValueChanged = [&row](bool) { row.OnTurnBuzzClicked(); };
  return row;
}

void BuildBackdrop(LayoutKit& kit) {
  kit.TableCamera("MainCamera", {0, 10, 0}, true, 0);
  TableParts(kit).Felt();
  // The felt dimmed under the controls, so that they read as the screen's foreground.
  Engine::UIImage& shade =
      kit.Panel("Shade", nullptr, {ScreenArrangement::REFERENCE.x / 2, ScreenArrangement::REFERENCE.y / 2},
                {ScreenArrangement::REFERENCE.x, ScreenArrangement::REFERENCE.y}, nullptr, {0, 0, 0, 0.45f});
  shade.fillWithoutSprite = true;
  shade.raycastTarget = false;
  ScreenArrangement::FillScreen(shade.gameObject(), false);
}

}  // namespace

void SettingsScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  BuildBackdrop(kit);

  GameObject& facadeObject = kit.Empty("SettingsFacade");
  facadeObject.AddComponent<Engine::AudioSource>();
  auto& facade = facadeObject.AddComponent<SettingsFacade>();
  facade.cardBacks =
      NumberedImages(AssetNames::CardImage, FIRST_CARD_BACK_IMAGE, Quellory::Configuration::Settings::MAX_CARD_DECKS);
  facade.avatars = NumberedImages(AssetNames::AvatarImage, PlayerFactory::AVATARS_BASE,
                                  Quellory::Configuration::Settings::MAX_AVATARS);
  facade.clickSound = Engine::Resources::LoadClip(AssetNames::CLICK_SOUND);

  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  facade.backText = kit.Button(
                           "BackButton", nullptr, LayoutKit::BACK_BUTTON_AT, LayoutKit::BACK_BUTTON, plain,
                           [&facade] { facade.OnBackClicked(); }, TypeScale::FINE, LayoutKit::SLATE)
                        .caption;
  facade.settingsText =
      &kit.Text("SettingsText", nullptr, {640, 56}, {560, 64}, {TypeScale::TITLE, true, GOLD, TextAlign::Center});
  // Upright the title's box reaches over Back, which a tap there must still reach.
  facade.settingsText->raycastTarget = false;

  Chooser language =
      BuildChooser(kit, "Language", 640 - CHOOSER_SPACING, {-PORTRAIT_CHOOSER_X, PORTRAIT_FIRST_CHOOSER_Y},
                   &SettingsFacade::OnPreviousLanguageClicked, &SettingsFacade::OnNextLanguageClicked, facade);
  facade.chooseYourLanguageText = language.heading;
  facade.languageText = kit.Button(
                               "LanguageButton", language.panel, {0, CHOOSER_CONTENT_Y}, {176, 80},
                               Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD),
                               [&facade] { facade.OnNextLanguageClicked(); }, TypeScale::HEADING)
                            .caption;

  Chooser deck =
      BuildChooser(kit, "CardDeck", 640, {PORTRAIT_CHOOSER_X, PORTRAIT_FIRST_CHOOSER_Y},
                   &SettingsFacade::OnPreviousCardDeckClicked, &SettingsFacade::OnNextCardDeckClicked, facade);
  facade.chooseYourCardDeckText = deck.heading;
  facade.cardDeckImage = &kit.Panel("CardDeckImage", deck.panel, {0, CHOOSER_CONTENT_Y}, {150, 210}, nullptr);

  Chooser avatar = BuildChooser(kit, "Avatar", 640 + CHOOSER_SPACING, {0, PORTRAIT_SECOND_CHOOSER_Y},
                                &SettingsFacade::OnPreviousAvatarClicked, &SettingsFacade::OnNextAvatarClicked, facade);
  facade.chooseYourAvatarText = avatar.heading;
  facade.avatarImage = &kit.Panel("AvatarImage", avatar.panel, {0, CHOOSER_CONTENT_Y}, {180, 180}, nullptr);

  GameObject* look = BuildBottomPanel(kit, "SoundAndDeckPanel", 640, 1);
  SwitchRow sound = BuildSwitchRow(kit, "EnableSoundEffects", look, FIRST_ROW_Y);
  facade.enableSoundEffectsText = sound.label;
  sound.toggle->onValueChanged = [&facade](bool) { facade.OnEnableSoundEffectsClicked(); };
  facade.enableSoundEffectsToggle = sound.toggle;
  SwitchRow fourColours = BuildSwitchRow(kit, "FourColourDeck", look, SECOND_ROW_Y);
  facade.fourColourDeckText = fourColours.label;
  fourColours.toggle->onValueChanged = [&facade](bool) { facade.OnFourColourDeckClicked(); };
  facade.fourColourDeckToggle = fourColours.toggle;
  facade.pacePanel = &BuildPaceRows(kit, facadeObject);
  // A desktop has nothing in the hand to buzz: it offers no such switch.
  if (Engine::Platform::Current().CanVibrate()) facade.turnBuzzRow = &BuildTurnBuzzRow(kit, facadeObject);
}

}  // namespace Brimvale
