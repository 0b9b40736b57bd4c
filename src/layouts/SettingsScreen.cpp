#include "layouts/SettingsScreen.h"

#include <algorithm>
#include <functional>
#include <string>

#include "assets/AssetNames.h"
#include "configuration/Languages.h"
#include "configuration/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Typeface.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/FormFactor.h"
#include "layouts/LayoutKit.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/TableParts.h"
#include "layouts/TypeScale.h"
#include "players/PlayerFactory.h"
#include "presentation/ChoicePairLayout.h"
#include "presentation/ToggleImage.h"
#include "presentation/WrappedLabel.h"
#include "screens/OpponentSettingRow.h"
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
constexpr float ARROW_OFFSET = 132;
constexpr Vector2 LANGUAGE_BUTTON{176, 80};
constexpr float LANGUAGE_RIM = 6;  // of the language button, either side together
constexpr Vector2 CARD_BACK{150, 210};
constexpr Vector2 AVATAR{180, 180};
constexpr float ARROW_GAP = 2;  // between an arrow and the language button it flanks
// Upright on the desktop, the choosers stand two over one below the title and the panels one over
// another along the bottom; on a touch screen, where thumb-high rows make the panels taller, all
// stand in two columns (see Sizes).
constexpr float PORTRAIT_CHOOSER_WIDTH = 352;
constexpr float COLUMN_GAP = 12;
constexpr float CHOOSER_MARGIN = 20;  // lying down on a touch screen, from the safe area's sides
constexpr float PORTRAIT_FIRST_CHOOSER_Y = 300;
constexpr float PORTRAIT_SECOND_CHOOSER_Y = 690;
constexpr Vector2 BOTTOM_PANEL{400, 180};
constexpr float PANEL_INSET = 18;       // the frame's border
constexpr float BOTTOM_PANEL_GAP = 20;  // upright, between the panels standing along the bottom
constexpr float TITLE_GAP = 10;
constexpr Vector2 TURN_BUZZ_PANEL{BOTTOM_PANEL.x, LayoutKit::THUMB + 22};
constexpr float TURN_BUZZ_MARGIN = 10, TURN_BUZZ_Y = 56;  // upright, from Back's lower edge to the choosers
const Color GOLD = Color::FromBytes(255, 214, 102);
const Color CREAM = Color::FromBytes(245, 240, 225);

// The sizes a thumb and the eye need on this screen: the desktop's own where they suffice, larger
// where a point is small. The rows of a bottom panel keep the desktop's margin round them.
struct Sizes {
  float thumb = LayoutKit::Thumb();
  Vector2 arrow{thumb, thumb};
  // The arrows stay inside the narrower, upright chooser.
  // Upright on a touch screen: two columns as wide as the screen's short side holds, in three rows.
  bool columns = !FormFactor::IsDesktop();
  float columnWidth =
      columns ? std::max((ShortSide() - 3 * COLUMN_GAP) / 2, PORTRAIT_CHOOSER_WIDTH) : PORTRAIT_CHOOSER_WIDTH;
  float columnX = (columnWidth + COLUMN_GAP) / 2;
  // Lying down on a touch screen the three choosers share the safe area's width, which leaves room
  // for what each shows between its thumb-wide arrows even on the smallest phone.
  float chooserWidth =
      columns ? std::max(CHOOSER_SIZE.x, (SafeLongSide() - 2 * CHOOSER_MARGIN - 2 * COLUMN_GAP) / 3) : CHOOSER_SIZE.x;
  // The arrows stay inside the chooser as this screen shows it; on the desktop they keep their place.
  float arrowOffset = std::min(columns ? chooserWidth : ARROW_OFFSET,
                               (Engine::Screen::IsPortrait() ? columnWidth : chooserWidth) / 2 - 4 - thumb / 2);
  // What a chooser shows fits between its arrows.
  float contentWidth = 2 * (arrowOffset - thumb / 2 - ARROW_GAP);
  Vector2 languageButton{std::min(LANGUAGE_BUTTON.x, contentWidth), std::max(LANGUAGE_BUTTON.y, thumb)};
  Vector2 cardBack{std::min(CARD_BACK.x, contentWidth), CARD_BACK.y* std::min(1.f, contentWidth / CARD_BACK.x)};
  Vector2 avatar{std::min(AVATAR.x, contentWidth), std::min(AVATAR.y, contentWidth)};
  Vector2 bottomPanel{columns ? std::min(columnWidth, BOTTOM_PANEL.x) : BOTTOM_PANEL.x,
                      std::max(BOTTOM_PANEL.y, 2 * thumb + BOTTOM_PANEL.y - 2 * LayoutKit::THUMB)};
  float firstRowY =
      std::max(PORTRAIT_FIRST_CHOOSER_Y, LayoutKit::BackButtonAt().y + thumb / 2 + TITLE_GAP + CHOOSER_SIZE.y / 2);
  float secondRowY = firstRowY + CHOOSER_SIZE.y + BOTTOM_PANEL_GAP;
  // The turn's buzz, where the device can buzz: lying down in the top right corner, the choosers
  // below it; in the columns under the table's speed, beside the avatar's chooser.
  bool turnBuzz = Engine::Platform::Current().CanVibrate();
  Vector2 turnBuzzPanel{bottomPanel.x, thumb + TURN_BUZZ_PANEL.y - LayoutKit::THUMB};
  float turnBuzzY = TURN_BUZZ_Y + (turnBuzzPanel.y - TURN_BUZZ_PANEL.y) / 2;
  float chooserY =
      std::max(CHOOSER_Y, (turnBuzz ? turnBuzzY + turnBuzzPanel.y / 2 : 0) + TITLE_GAP + CHOOSER_SIZE.y / 2);
  float speedY = secondRowY + (bottomPanel.y - CHOOSER_SIZE.y) / 2;
  float columnTurnBuzzY = speedY + (bottomPanel.y + turnBuzzPanel.y) / 2 + BOTTOM_PANEL_GAP;
  float thirdRowY = std::max(secondRowY + CHOOSER_SIZE.y / 2, turnBuzz ? columnTurnBuzzY + turnBuzzPanel.y / 2 : 0) +
                    BOTTOM_PANEL_GAP + bottomPanel.y / 2;
  float fine = TypeScale::Least();

  float RowWidth() const { return bottomPanel.x - 2 * PANEL_INSET; }
  static float ShortSide() { return std::min(Engine::Screen::Width(), Engine::Screen::Height()); }
  static float SafeLongSide() {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    return std::max(safe.width, safe.height);
  }
};

// Loads count images with consecutive numbers, so that index i of the result is image first + i:
// from 55, index 2 is number 57. Nothing is skipped, which keeps that relation. A count of zero
// gives an empty list; a negative one would turn into a huge size in reserve and throw.
std::vector<Engine::SpritePtr> NumberedImages(std::string (*name)(int), int first, int count) {
  std::vector<Engine::SpritePtr> images;
  images.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) images.push_back(Engine::Resources::LoadSprite(name(first + i)));
  return images;
}

// One chooser: its panel, its heading and the previous and next arrows round what it shows.
struct Chooser {
  GameObject* panel;
  WrappedLabel* heading;
};

// Lying down the choosers stand side by side, place -1 on the left, 0 in the middle and 1 on the
// right: on the desktop as on the reference screen, on a touch screen each at its side of the safe area.
Engine::Anchored LyingDownChooser(const Sizes& sizes, int place) {
  const float side = static_cast<float>(place);
  const Engine::Anchored reference = ScreenArrangement::NearestEdges({640 + side * CHOOSER_SPACING, sizes.chooserY});
  if (!sizes.columns) return reference;
  return {{0.5f + side / 2, reference.anchor.y},
          {-side * (CHOOSER_MARGIN + sizes.chooserWidth / 2), reference.offset.y}};
}

Chooser BuildChooser(LayoutKit& kit, const Sizes& sizes, const std::string& name, int place, Vector2 portrait,
                     void (SettingsFacade::*previous)(), void (SettingsFacade::*next)(), SettingsFacade& facade,
                     float arrowsY = CHOOSER_CONTENT_Y) {
  const Vector2 lyingDown{sizes.chooserWidth, CHOOSER_SIZE.y};
  Engine::UIImage& panel =
      kit.Panel(name + "Panel", nullptr, {}, lyingDown, Engine::Resources::LoadSprite(AssetNames::PANEL));
  Engine::Arrangement& arrangement =
      ScreenArrangement::Place(panel.gameObject(), LyingDownChooser(sizes, place), {{0.5f, 0}, portrait});
  arrangement.landscapeSize = lyingDown;
  arrangement.portraitSize = Vector2{sizes.columnWidth, CHOOSER_SIZE.y};
  arrangement.Apply();
  const float headingSize = TypeScale::Readable(TypeScale::CAPTION);
  WrappedLabel& heading =
      kit.WrappedText(name + "Text", &panel.gameObject(), {0, -CHOOSER_SIZE.y / 2 + 40}, {CHOOSER_SIZE.x - 32, 40}, 2,
                      headingSize * 1.4f, {headingSize, true, GOLD, TextAlign::Center});
  Engine::SpritePtr arrow = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  kit.Button(
         "Previous" + name + "Button", &panel.gameObject(), {-sizes.arrowOffset, arrowsY}, sizes.arrow, arrow,
         [&facade, previous] { (facade.*previous)(); }, TypeScale::Readable(TypeScale::BODY), LayoutKit::SLATE)
      .caption->text = "\u25C0";
  kit.Button(
         "Next" + name + "Button", &panel.gameObject(), {sizes.arrowOffset, arrowsY}, sizes.arrow, arrow,
         [&facade, next] { (facade.*next)(); }, TypeScale::Readable(TypeScale::BODY), LayoutKit::SLATE)
      .caption->text = "\u25B6";
  return {&panel.gameObject(), &heading};
}

// The widest of the languages' own names at the size, each measured in the face it is drawn in.
float WidestLanguageName(float size) {
  const std::string inUse = Engine::Typeface::Current();
  float widest = 0;
  for (const Quellory::Localization::LanguageRow& row : Quellory::Localization::Languages()) {
    Engine::Typeface::Use(row.font);
    widest = std::max(widest, Engine::Graphics::MeasureText(row.name, size, true).x);
  }
  Engine::Typeface::Use(inUse);
  return widest;
}

// The language's own name on a gold button between the chooser's arrows, shrinking to fit down to
// the least that reads; where even then the longest name would not fit between them, the button
// spans the arrows' row above it, so that every name a tap moves to fits the same button.
bool LanguageNameBetweenArrows(const Sizes& sizes) {
  return WidestLanguageName(sizes.fine) + LANGUAGE_RIM <= sizes.languageButton.x;
}
float LanguageRowStep(const Sizes& sizes) { return (sizes.thumb + COLUMN_GAP) / 2; }

Engine::UIText* BuildLanguageButton(LayoutKit& kit, const Sizes& sizes, GameObject& panel, bool between,
                                    SettingsFacade& facade) {
  const float rowStep = LanguageRowStep(sizes);
  const Vector2 size = between ? sizes.languageButton : Vector2{2 * sizes.arrowOffset + sizes.thumb, sizes.thumb};
  Engine::UIText* name = kit.Button(
                                "LanguageButton", &panel, {0, CHOOSER_CONTENT_Y - (between ? 0 : rowStep)}, size,
                                Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD),
                                [&facade] { facade.OnNextLanguageClicked(); }, TypeScale::Readable(TypeScale::HEADING))
                             .caption;
  name->fit.minSize = TypeScale::Least();
  name->size.x = size.x - LANGUAGE_RIM;
  return name;
}

// Makes a switch whose look comes from a ToggleImage with one sprite for on and one for off, so
// the panel starts without a sprite. No callback is attached and no value is set here; callers do
// the former through the returned reference.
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
  WrappedLabel* label;
  Engine::UIToggle* toggle;
};

constexpr Vector2 SWITCH{84, 42};

SwitchRow BuildSwitchRow(LayoutKit& kit, const Sizes& sizes, const std::string& name, GameObject* panel, float y) {
  const float rowWidth = sizes.RowWidth();
  const float switchX = rowWidth / 2 - 10 - SWITCH.x / 2;
  const float labelLeft = -rowWidth / 2 + 8, labelRight = switchX - SWITCH.x / 2 - 8;
  // Two rows of the label fill a thumb-high row where a long name does not fit on one.
  WrappedLabel& label =
      kit.WrappedText(name + "Text", panel, {(labelLeft + labelRight) / 2, y}, {labelRight - labelLeft, 40}, 2,
                      sizes.thumb / 2, {sizes.fine, true, CREAM, TextAlign::Left});
  Engine::UIToggle& toggle = BuildToggle(kit, name + "Toggle", panel, {switchX, y}, SWITCH);
  kit.Panel(name + "Row", &toggle.gameObject(), {-switchX, 0}, {rowWidth, sizes.thumb}, nullptr);
  return {&label, &toggle};
}

// Three panels along the bottom: the table's speed and the opponents on the left, sound and the deck's colours in the
// middle, the two pace switches on the right.
constexpr float BOTTOM_Y = 610;
// Panels 400 wide at 220, 640 and 1060 leave 20 points at both screen edges and between
// neighbours.
constexpr float BOTTOM_SIDE_X = 220;

// Upright on the desktop the panels stand one over another along the bottom edge (rows counted
// from that edge); on a touch screen they take their place in the columns.
GameObject* BuildBottomPanel(LayoutKit& kit, const Sizes& sizes, const std::string& name, float x,
                             int portraitRowFromBottom, Vector2 inColumns) {
  const Vector2 size = sizes.bottomPanel;
  Engine::UIImage& panel =
      kit.Panel(name, nullptr, {x, BOTTOM_Y}, size, Engine::Resources::LoadSprite(AssetNames::PANEL));
  const float step = size.y + BOTTOM_PANEL_GAP;
  const Engine::Anchored alongTheBottom{
      {0.5f, 1}, {0, -(size.y / 2 + BOTTOM_PANEL_GAP) - step * static_cast<float>(portraitRowFromBottom)}};
  ScreenArrangement::Place(panel.gameObject(),
                           ScreenArrangement::NearestEdges({x, BOTTOM_Y - (size.y - BOTTOM_PANEL.y) / 2}),
                           sizes.columns ? Engine::Anchored{{0.5f, 0}, inColumns} : alongTheBottom);
  return &panel.gameObject();
}

// One choice of a bottom panel that a tap moves on: its heading and a gold button that shows the
// choice, each in up to two rows; the panel's ChoicePairLayout places them.
ChoicePairLayout::Choice BuildChoice(LayoutKit& kit, const Sizes& sizes, const std::string& name, GameObject* panel,
                                     std::function<void()> onClick, std::vector<std::string> (*captions)()) {
  const Engine::TextStyle heading{sizes.fine, true, GOLD, TextAlign::Center};
  const Vector2 row{sizes.RowWidth() / 2, TypeScale::RowHeight(sizes.fine)};
  Engine::UIImage& button = kit.Panel(name + "Button", panel, {}, {row.x, sizes.thumb},
                                      Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD));
  button.gameObject().AddComponent<Engine::UIButton>().onClick = std::move(onClick);
  WrappedLabel& caption = kit.WrappedText(name + "ButtonText", &button.gameObject(), {}, row, 2, row.y,
                                          {sizes.fine, true, Color::White(), TextAlign::Center});
  for (Engine::UIText* text : caption.rows) text->raycastTarget = false;
  return {&kit.WrappedText(name + "Text", panel, {}, {row.x, 40}, 2, sizes.thumb / 2, heading), &button, &caption,
          captions};
}

PaceSettingsPanel& BuildPaceRows(LayoutKit& kit, const Sizes& sizes, GameObject& owner) {
  auto& pace = owner.AddComponent<PaceSettingsPanel>();
  auto& opponents = owner.AddComponent<OpponentSettingRow>();

  // The table's speed beside the opponents' level, each a choice that moves on with a tap.
  GameObject* speed = BuildBottomPanel(kit, sizes, "GameSpeedPanel", BOTTOM_SIDE_X, 2, {sizes.columnX, sizes.speedY});
  auto& choices = speed->AddComponent<ChoicePairLayout>();
  choices.width = sizes.RowWidth();
  choices.buttonHeight = sizes.thumb;
  choices.choices = {
      BuildChoice(
          kit, sizes, "GameSpeed", speed, [&pace] { pace.OnNextGameSpeedClicked(); }, &PaceSettingsPanel::SpeedNames),
      BuildChoice(
          kit, sizes, "Opponents", speed, [&opponents] { opponents.OnNextLevelClicked(); },
          &OpponentSettingRow::LevelNames)};
  pace.gameSpeedText = choices.choices[0].heading;
  pace.gameSpeedValueText = choices.choices[0].caption;
  opponents.label = choices.choices[1].heading;
  opponents.levelText = choices.choices[1].caption;

  GameObject* switches =
      BuildBottomPanel(kit, sizes, "PaceSwitchesPanel", ScreenArrangement::REFERENCE.x - BOTTOM_SIDE_X, 0,
                       {sizes.columnX, sizes.thirdRowY});
  SwitchRow hurry = BuildSwitchRow(kit, sizes, "FastForwardAfterFold", switches, -sizes.thumb / 2);
  pace.fastForwardAfterFoldText = hurry.label;
  pace.fastForwardAfterFoldToggle = hurry.toggle;
  pace.fastForwardAfterFoldToggle->onValueChanged = [&pace](bool) { pace.OnFastForwardAfterFoldClicked(); };
  SwitchRow autoDeal = BuildSwitchRow(kit, sizes, "AutoDeal", switches, sizes.thumb / 2);
  pace.autoDealText = autoDeal.label;
  pace.autoDealToggle = autoDeal.toggle;
  pace.autoDealToggle->onValueChanged = [&pace](bool) { pace.OnAutoDealClicked(); };
  return pace;
}

// The turn's buzz on a panel of its own, one row high: lying down in the top right corner beside
// the title, upright over the bottom panels, under the avatar's chooser (see Sizes).

TurnBuzzSettingRow& BuildTurnBuzzRow(LayoutKit& kit, const Sizes& sizes, GameObject& owner) {
  auto& row = owner.AddComponent<TurnBuzzSettingRow>();
  const Vector2 size = sizes.turnBuzzPanel;
  const Vector2 at{ScreenArrangement::REFERENCE.x - TURN_BUZZ_MARGIN - size.x / 2, sizes.turnBuzzY};
  Engine::UIImage& panel =
      kit.Panel("TurnBuzzPanel", nullptr, at, size, Engine::Resources::LoadSprite(AssetNames::PANEL));
  const float aboveBottomPanels = BOTTOM_PANEL_GAP + 3 * sizes.bottomPanel.y + 2 * BOTTOM_PANEL_GAP + TURN_BUZZ_MARGIN;
  const Engine::Anchored upright = sizes.columns ? Engine::Anchored{{0.5f, 0}, {sizes.columnX, sizes.columnTurnBuzzY}}
                                                 : Engine::Anchored{{0.5f, 1}, {0, -aboveBottomPanels - size.y / 2}};
  ScreenArrangement::Place(panel.gameObject(), {{1, 0}, {at.x - ScreenArrangement::REFERENCE.x, at.y}}, upright);
  SwitchRow buzz = BuildSwitchRow(kit, sizes, "TurnBuzz", &panel.gameObject(), 0);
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
  // The panel has no sprite, so its translucent black needs this flag to be drawn; without
  // raycastTarget it takes no taps, although it covers the whole screen.
  shade.fillWithoutSprite = true;
  shade.raycastTarget = false;
  ScreenArrangement::FillScreen(shade.gameObject(), false);
}

}  // namespace

void SettingsScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  const Sizes sizes;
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
                           "BackButton", nullptr, LayoutKit::BackButtonAt(), LayoutKit::BackButtonSize(), plain,
                           [&facade] { facade.OnBackClicked(); }, sizes.fine, LayoutKit::SLATE)
                        .caption;
  facade.settingsText =
      &kit.Text("SettingsText", nullptr, {640, 56}, {560, 64}, {TypeScale::TITLE, true, GOLD, TextAlign::Center});
  // Upright the title's box reaches over Back, which a tap there must still reach.
  facade.settingsText->raycastTarget = false;

  const bool nameBetweenArrows = LanguageNameBetweenArrows(sizes);
  Chooser language = BuildChooser(kit, sizes, "Language", -1, {-sizes.columnX, sizes.firstRowY},
                                  &SettingsFacade::OnPreviousLanguageClicked, &SettingsFacade::OnNextLanguageClicked,
                                  facade, CHOOSER_CONTENT_Y + (nameBetweenArrows ? 0 : LanguageRowStep(sizes)));
  facade.chooseYourLanguageText = language.heading;
  facade.languageText = BuildLanguageButton(kit, sizes, *language.panel, nameBetweenArrows, facade);

  Chooser deck =
      BuildChooser(kit, sizes, "CardDeck", 0, {sizes.columnX, sizes.firstRowY},
                   &SettingsFacade::OnPreviousCardDeckClicked, &SettingsFacade::OnNextCardDeckClicked, facade);
  facade.chooseYourCardDeckText = deck.heading;
  facade.cardDeckImage = &kit.Panel("CardDeckImage", deck.panel, {0, CHOOSER_CONTENT_Y}, sizes.cardBack, nullptr);

  Chooser avatar =
      BuildChooser(kit, sizes, "Avatar", 1,
                   sizes.columns ? Vector2{-sizes.columnX, sizes.secondRowY} : Vector2{0, PORTRAIT_SECOND_CHOOSER_Y},
                   &SettingsFacade::OnPreviousAvatarClicked, &SettingsFacade::OnNextAvatarClicked, facade);
  facade.chooseYourAvatarText = avatar.heading;
  facade.avatarImage = &kit.Panel("AvatarImage", avatar.panel, {0, CHOOSER_CONTENT_Y}, sizes.avatar, nullptr);

  GameObject* look = BuildBottomPanel(kit, sizes, "SoundAndDeckPanel", 640, 1, {-sizes.columnX, sizes.thirdRowY});
  SwitchRow sound = BuildSwitchRow(kit, sizes, "EnableSoundEffects", look, -sizes.thumb / 2);
  facade.enableSoundEffectsText = sound.label;
  sound.toggle->onValueChanged = [&facade](bool) { facade.OnEnableSoundEffectsClicked(); };
  facade.enableSoundEffectsToggle = sound.toggle;
  SwitchRow fourColours = BuildSwitchRow(kit, sizes, "FourColourDeck", look, sizes.thumb / 2);
  facade.fourColourDeckText = fourColours.label;
  fourColours.toggle->onValueChanged = [&facade](bool) { facade.OnFourColourDeckClicked(); };
  facade.fourColourDeckToggle = fourColours.toggle;
  facade.pacePanel = &BuildPaceRows(kit, sizes, facadeObject);
  facade.opponentRow = facadeObject.GetComponent<OpponentSettingRow>();
  // A desktop has nothing in the hand to buzz: it offers no such switch.
  if (sizes.turnBuzz) facade.turnBuzzRow = &BuildTurnBuzzRow(kit, sizes, facadeObject);
}

}  // namespace Brimvale
