/*
 * Lays out the settings screen: a dimmed felt, a back button and title, three choosers and two
 * rows with a switch. Build makes the SettingsFacade component before any control, because the
 * buttons and switches call back into it by reference. It then stores the texts, images and
 * toggles in the facade as it creates them. The helpers give each panel one place for landscape
 * and one for portrait, and return the pieces that the facade needs.
 */
#include "scenes/SettingsScreen.h"

#include <string>

#include "assets/AssetNames.h"
#include "configuration/Settings.h"
#include "engine/Arrangement.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "players/PlayerFactory.h"
#include "presentation/ToggleImage.h"
#include "scenes/LayoutKit.h"
#include "scenes/ScreenArrangement.h"
#include "scenes/TableParts.h"
#include "screens/SettingsFacade.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlign;
using Engine::Vector2;

namespace {

constexpr int FIRST_CARD_BACK_IMAGE = 55;  // "Cards_55" is the first card-back design of the sheet
constexpr float CHOOSER_Y = 340;
constexpr Vector2 CHOOSER_SIZE{360, 380};
// Distance between chooser centres, which stand at 250, 640 and 1030 in landscape. With panels 360
// wide this leaves gaps of 30.
constexpr float CHOOSER_SPACING = 390;
constexpr Vector2 ARROW_SIZE{LayoutKit::THUMB, LayoutKit::THUMB};
constexpr float ARROW_OFFSET = 132;
constexpr float ROW_Y = 625;
constexpr Vector2 ROW_SIZE{540, 96};
// Puts the two rows at 640 - 290 = 350 and 640 + 290 = 930, leaving 40 between bars 540 wide.
constexpr float ROW_SPACING = 580;
// Upright, the choosers stand two over one below the title and the rows sit along the bottom.
constexpr float PORTRAIT_CHOOSER_WIDTH = 352;
// Offset to either side of the centre line: the centres are 364 apart, so panels 352 wide keep a
// gap of 12.
constexpr float PORTRAIT_CHOOSER_X = 182;
constexpr float PORTRAIT_FIRST_CHOOSER_Y = 320;
// 400 below the first line of choosers, whose panels are 380 high, so 20 stays free between them.
constexpr float PORTRAIT_SECOND_CHOOSER_Y = 720;
constexpr float PORTRAIT_ROW_Y = -280;  // from the bottom edge
constexpr float PORTRAIT_ROW_SPACING = 110;
const Color GOLD = Color::FromBytes(255, 214, 102);
const Color CREAM = Color::FromBytes(245, 240, 225);

// Loads count sprites with consecutive numbers, so that index i holds name(first + i): with first
// = 55, index 2 is number 57. A count of zero gives an empty list; a negative one must not be
// passed, as the cast would turn it into a huge size to reserve.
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

// Builds the frame that the language, card deck and avatar choosers share; the method pointers are
// what tells their arrows apart. The caller places the chosen item between the arrows, using the
// returned panel as its parent.
Chooser BuildChooser(LayoutKit& kit, const std::string& name, float x, Vector2 portrait,
                     void (SettingsFacade::*previous)(), void (SettingsFacade::*next)(), SettingsFacade& facade) {
  Engine::UIImage& panel =
      kit.Panel(name + "Panel", nullptr, {x, CHOOSER_Y}, CHOOSER_SIZE, Engine::Resources::LoadSprite(AssetNames::PANEL));
  // In portrait the place is measured from the middle of the top edge, so portrait.x is an offset
  // from the centre line and may be negative.
  Engine::Arrangement& arrangement = ScreenArrangement::Place(
      panel.gameObject(), ScreenArrangement::NearestEdges({x, CHOOSER_Y}), {{0.5f, 0}, portrait});
  arrangement.landscapeSize = CHOOSER_SIZE;
  arrangement.portraitSize = Vector2{PORTRAIT_CHOOSER_WIDTH, CHOOSER_SIZE.y};
  // Comes after both sizes are set, so that they count in the arrangement applied here.
  arrangement.Apply();
  // Positions inside the panel are offsets from its centre: -380 / 2 + 44 = -146 puts the heading
  // 44 below the top edge.
  Engine::UIText& heading =
      kit.Text(name + "Text", &panel.gameObject(), {0, -CHOOSER_SIZE.y / 2 + 44}, {CHOOSER_SIZE.x - 32, 40},
               {24, true, GOLD, TextAlign::Center});
  Engine::SpritePtr arrow = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  // The method pointer is captured by value because the parameter ends with this call. The facade
  // is captured by reference and has to live as long as the button can be clicked.
  kit.Button("Previous" + name + "Button", &panel.gameObject(), {-ARROW_OFFSET, 24}, ARROW_SIZE, arrow,
             [&facade, previous] { (facade.*previous)(); }, 26, LayoutKit::SLATE)
      .caption->text = "\u25C0";
  kit.Button("Next" + name + "Button", &panel.gameObject(), {ARROW_OFFSET, 24}, ARROW_SIZE, arrow,
             [&facade, next] { (facade.*next)(); }, 26, LayoutKit::SLATE)
      .caption->text = "\u25B6";
  return {&panel.gameObject(), &heading};
}

// A settings row: the label from the left edge, the switch at the right edge.
struct SettingsRow {
  Engine::UIText* label;
  Engine::UIToggle* toggle;
};

// Builds a bar with an empty label and an unconnected switch; the caller sets the handler.
// portraitY is measured from the bottom edge, so it is negative for a row on the screen.
SettingsRow BuildSettingsRow(LayoutKit& kit, const std::string& name, float x, float portraitY) {
  Engine::UIImage& bar =
      kit.Panel(name + "Panel", nullptr, {x, ROW_Y}, ROW_SIZE, Engine::Resources::LoadSprite(AssetNames::PANEL));
  ScreenArrangement::Place(bar.gameObject(), ScreenArrangement::NearestEdges({x, ROW_Y}), {{0.5f, 1}, {0, portraitY}});
  // The label is 540 - 210 = 330 wide around -70, so it spans -235 to 95. The switch, 120 wide
  // around 190, begins at 130, which keeps them 35 apart.
  Engine::UIText& label = kit.Text(name + "Text", &bar.gameObject(), {-70, 0}, {ROW_SIZE.x - 210, 48},
                                   {26, true, CREAM, TextAlign::Left});
  label.fit.minSize = 20;
  Engine::UIImage& toggleImage =
      kit.Panel(name + "Toggle", &bar.gameObject(), {ROW_SIZE.x / 2 - 80, 0}, {120, 60}, nullptr);
  auto& toggle = toggleImage.gameObject().AddComponent<Engine::UIToggle>();
  // Sits on the same object as the toggle and holds a picture for each state, which is why the
  // panel was made without a sprite.
  auto& look = toggleImage.gameObject().AddComponent<ToggleImage>();
  look.onSprite = Engine::Resources::LoadSprite(AssetNames::TOGGLE_ON);
  look.offSprite = Engine::Resources::LoadSprite(AssetNames::TOGGLE_OFF);
  return {&label, &toggle};
}

void BuildBackdrop(LayoutKit& kit) {
  kit.TableCamera("MainCamera", {0, 10, 0}, true, 0);
  TableParts(kit).Felt();
  // The felt dimmed under the controls, so that they read as the screen's foreground.
  Engine::UIImage& shade =
      kit.Panel("Shade", nullptr, {ScreenArrangement::REFERENCE.x / 2, ScreenArrangement::REFERENCE.y / 2},
                {ScreenArrangement::REFERENCE.x, ScreenArrangement::REFERENCE.y}, nullptr, {0, 0, 0, 0.45f});
  // The shade has no sprite, so its colour has to be drawn as a plain fill.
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
  facade.backText = kit.Button("BackButton", nullptr, LayoutKit::BACK_BUTTON_AT, LayoutKit::BACK_BUTTON, plain, [&facade] { facade.OnBackClicked(); }, 22,
                                   LayoutKit::SLATE)
                        .caption;
  facade.settingsText = &kit.Text("SettingsText", nullptr, {640, 56}, {560, 64}, {42, true, GOLD, TextAlign::Center});

  Chooser language = BuildChooser(kit, "Language", 640 - CHOOSER_SPACING,
                                  {-PORTRAIT_CHOOSER_X, PORTRAIT_FIRST_CHOOSER_Y}, &SettingsFacade::OnPreviousLanguageClicked,
                                  &SettingsFacade::OnNextLanguageClicked, facade);
  facade.chooseYourLanguageText = language.heading;
  // The language name is itself a button, and touching it does the same as the next arrow.
  facade.languageText = kit.Button("LanguageButton", language.panel, {0, 24}, {196, 80},
                                   Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD),
                                   [&facade] { facade.OnNextLanguageClicked(); }, 28)
                            .caption;

  Chooser deck = BuildChooser(kit, "CardDeck", 640, {PORTRAIT_CHOOSER_X, PORTRAIT_FIRST_CHOOSER_Y}, &SettingsFacade::OnPreviousCardDeckClicked,
                              &SettingsFacade::OnNextCardDeckClicked, facade);
  facade.chooseYourCardDeckText = deck.heading;
  // Made without a sprite: the facade holds both this image and the cardBacks to show in it.
  facade.cardDeckImage = &kit.Panel("CardDeckImage", deck.panel, {0, 24}, {150, 210}, nullptr);

  Chooser avatar = BuildChooser(kit, "Avatar", 640 + CHOOSER_SPACING, {0, PORTRAIT_SECOND_CHOOSER_Y}, &SettingsFacade::OnPreviousAvatarClicked,
                                &SettingsFacade::OnNextAvatarClicked, facade);
  facade.chooseYourAvatarText = avatar.heading;
  facade.avatarImage = &kit.Panel("AvatarImage", avatar.panel, {0, 24}, {180, 180}, nullptr);

  SettingsRow sound = BuildSettingsRow(kit, "EnableSoundEffects", 640 - ROW_SPACING / 2, PORTRAIT_ROW_Y);
  facade.enableSoundEffectsText = sound.label;
  // The switch's new value is dropped, so the facade only learns that something changed and has to
  // work out the state itself.
  sound.toggle->onValueChanged = [&facade](bool) { facade.OnEnableSoundEffectsClicked(); };
  facade.enableSoundEffectsToggle = sound.toggle;
  // In portrait this row lies at -280 + 110 = -170, below the sound row; in landscape it stands to
  // its right.
  SettingsRow fourColours = BuildSettingsRow(kit, "FourColourDeck", 640 + ROW_SPACING / 2,
                                                PORTRAIT_ROW_Y + PORTRAIT_ROW_SPACING);
  facade.fourColourDeckText = fourColours.label;
  fourColours.toggle->onValueChanged = [&facade](bool) { facade.OnFourColourDeckClicked(); };
  facade.fourColourDeckToggle = fourColours.toggle;
}

}  // namespace Brimvale
