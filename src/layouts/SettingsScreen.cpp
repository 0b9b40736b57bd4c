#include "layouts/SettingsScreen.h"

#include <string>

#include "assets/AssetNames.h"
#include "configuration/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/TableParts.h"
#include "players/PlayerFactory.h"
#include "presentation/ToggleImage.h"
#include "screens/PaceSettingsPanel.h"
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
constexpr float CHOOSER_SPACING = 390;
constexpr Vector2 ARROW_SIZE{64, 64};
constexpr float ARROW_OFFSET = 132;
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

Chooser BuildChooser(LayoutKit& kit, const std::string& name, float x, void (SettingsFacade::*previous)(),
                     void (SettingsFacade::*next)(), SettingsFacade& facade) {
  Engine::UIImage& panel = kit.Panel(name + "Panel", nullptr, {x, CHOOSER_Y}, CHOOSER_SIZE,
                                     Engine::Resources::LoadSprite(AssetNames::PANEL));
  Engine::UIText& heading = kit.Text(name + "Text", &panel.gameObject(), {0, -CHOOSER_SIZE.y / 2 + 44},
                                     {CHOOSER_SIZE.x - 32, 40}, {24, true, GOLD, TextAlign::Center});
  Engine::SpritePtr arrow = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  kit.Button(
         "Previous" + name + "Button", &panel.gameObject(), {-ARROW_OFFSET, 24}, ARROW_SIZE, arrow,
         [&facade, previous] { (facade.*previous)(); }, 26, LayoutKit::SLATE)
      .caption->text = "\u25C0";
  kit.Button(
         "Next" + name + "Button", &panel.gameObject(), {ARROW_OFFSET, 24}, ARROW_SIZE, arrow,
         [&facade, next] { (facade.*next)(); }, 26, LayoutKit::SLATE)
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

// One switch of a bottom panel: its label from the left, the switch at the right.
struct SwitchRow {
  Engine::UIText* label;
  Engine::UIToggle* toggle;
};

SwitchRow BuildSwitchRow(LayoutKit& kit, const std::string& name, GameObject* panel, float y) {
  constexpr Vector2 SMALL_TOGGLE{84, 42};
  Engine::UIText& label = kit.Text(name + "Text", panel, {-50, y}, {224, 40}, {18, true, CREAM, TextAlign::Left});
  label.fit.minSize = 14;
  return {&label, &BuildToggle(kit, name + "Toggle", panel, {120, y}, SMALL_TOGGLE)};
}

// Three panels along the bottom: the table's speed on the left, sound and the deck's colours in the
// middle, the two pace switches on the right.
constexpr Vector2 BOTTOM_PANEL{340, 140};
constexpr float BOTTOM_Y = 628;

GameObject* BuildBottomPanel(LayoutKit& kit, const std::string& name, float x) {
  return &kit.Panel(name, nullptr, {x, BOTTOM_Y}, BOTTOM_PANEL, Engine::Resources::LoadSprite(AssetNames::PANEL))
              .gameObject();
}

PaceSettingsPanel& BuildPaceRows(LayoutKit& kit, GameObject& owner) {
  auto& pace = owner.AddComponent<PaceSettingsPanel>();

  GameObject* speed = BuildBottomPanel(kit, "GameSpeedPanel", 188);
  pace.gameSpeedText = &kit.Text("GameSpeedText", speed, {0, -38}, {300, 36}, {22, true, GOLD, TextAlign::Center});
  pace.gameSpeedValueText =
      kit.Button(
             "GameSpeedButton", speed, {0, 20}, {196, 60}, Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD),
             [&pace] { pace.OnNextGameSpeedClicked(); }, 24)
          .caption;

  GameObject* switches = BuildBottomPanel(kit, "PaceSwitchesPanel", 1092);
  SwitchRow hurry = BuildSwitchRow(kit, "FastForwardAfterFold", switches, -30);
  pace.fastForwardAfterFoldText = hurry.label;
  pace.fastForwardAfterFoldToggle = hurry.toggle;
  pace.fastForwardAfterFoldToggle->onValueChanged = [&pace](bool) { pace.OnFastForwardAfterFoldClicked(); };
  SwitchRow autoDeal = BuildSwitchRow(kit, "AutoDeal", switches, 30);
  pace.autoDealText = autoDeal.label;
  pace.autoDealToggle = autoDeal.toggle;
  pace.autoDealToggle->onValueChanged = [&pace](bool) { pace.OnAutoDealClicked(); };
  return pace;
}

void BuildBackdrop(LayoutKit& kit) {
  kit.TableCamera("MainCamera", {0, 10, 0}, true, 0);
  TableParts(kit).Felt();
  // The felt dimmed under the controls, so that they read as the screen's foreground.
  Engine::UIImage& shade =
      kit.Panel("Shade", nullptr, {Engine::Camera::SCREEN_WIDTH / 2, Engine::Camera::SCREEN_HEIGHT / 2},
                {Engine::Camera::SCREEN_WIDTH, Engine::Camera::SCREEN_HEIGHT}, nullptr, {0, 0, 0, 0.45f});
  shade.fillWithoutSprite = true;
  shade.raycastTarget = false;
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
                           "BackButton", nullptr, {95, 40}, {160, 56}, plain, [&facade] { facade.OnBackClicked(); }, 22,
                           LayoutKit::SLATE)
                        .caption;
  facade.settingsText = &kit.Text("SettingsText", nullptr, {640, 56}, {560, 64}, {42, true, GOLD, TextAlign::Center});

  Chooser language = BuildChooser(kit, "Language", 640 - CHOOSER_SPACING, &SettingsFacade::OnPreviousLanguageClicked,
                                  &SettingsFacade::OnNextLanguageClicked, facade);
  facade.chooseYourLanguageText = language.heading;
  facade.languageText =
      kit.Button(
             "LanguageButton", language.panel, {0, 24}, {196, 80},
             Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD), [&facade] { facade.OnNextLanguageClicked(); }, 28)
          .caption;

  Chooser deck = BuildChooser(kit, "CardDeck", 640, &SettingsFacade::OnPreviousCardDeckClicked,
                              &SettingsFacade::OnNextCardDeckClicked, facade);
  facade.chooseYourCardDeckText = deck.heading;
  facade.cardDeckImage = &kit.Panel("CardDeckImage", deck.panel, {0, 24}, {150, 210}, nullptr);

  Chooser avatar = BuildChooser(kit, "Avatar", 640 + CHOOSER_SPACING, &SettingsFacade::OnPreviousAvatarClicked,
                                &SettingsFacade::OnNextAvatarClicked, facade);
  facade.chooseYourAvatarText = avatar.heading;
  facade.avatarImage = &kit.Panel("AvatarImage", avatar.panel, {0, 24}, {180, 180}, nullptr);

  GameObject* look = BuildBottomPanel(kit, "SoundAndDeckPanel", 640);
  SwitchRow sound = BuildSwitchRow(kit, "EnableSoundEffects", look, -30);
  facade.enableSoundEffectsText = sound.label;
  sound.toggle->onValueChanged = [&facade](bool) { facade.OnEnableSoundEffectsClicked(); };
  facade.enableSoundEffectsToggle = sound.toggle;
  SwitchRow fourColours = BuildSwitchRow(kit, "FourColourDeck", look, 30);
  facade.fourColourDeckText = fourColours.label;
  fourColours.toggle->onValueChanged = [&facade](bool) { facade.OnFourColourDeckClicked(); };
  facade.fourColourDeckToggle = fourColours.toggle;
  facade.pacePanel = &BuildPaceRows(kit, facadeObject);
}

}  // namespace Brimvale
