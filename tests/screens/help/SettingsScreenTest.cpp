// The settings screen driven by taps: languages, card backs and avatars cycle
// with wrap-around and are saved at once; the sound switch clicks only when on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "configuration/Languages.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/SettingsScreen.h"
#include "presentation/WrappedLabel.h"
#include "screens/SettingsFacade.h"
#include "screens/help/ScreensFixture.h"

namespace Brimvale::Testing {
namespace {

using Quellory::Localization::Language;

// Tests here compare two sides after a tap: what Settings() has saved and what the labels and
// sprites show. A choice set through Settings() before Open() plays the part of one saved on an
// earlier visit. The helpers keep no pointers between calls, so they still read the right screen
// after a second Open() in the same test.
class SettingsScreenTest : public ScreensFixture {
 protected:
  // One frame runs before the facade is handed out, so a test sees the screen as it stands after
  // its first frame. Whatever the screen should show as already saved has to be set before this
  // call.
  SettingsFacade& Open() {
    app.Open(SettingsScreen::NAME, SettingsScreen::Build);
    app.app.RunFrames(1);
    return Facade();
  }
  // The facade is looked up afresh on each call because reopening the screen builds a new one. The
  // result is dereferenced straight away, so a settings screen must be open.
  SettingsFacade& Facade() const { return *Screen().FindObjectOfType<SettingsFacade>(); }

  // The order here is the order of ENGLISH, SPANISH and CHINESE below, and the vectors are
  // compared entry by entry. A caption added here needs its translation at the same position in
  // all three. The captions of the four-colour, pace, opponents and buzz rows are left to their
  // own tests.
  std::vector<std::string> Captions() const {
    const SettingsFacade& f = Facade();
    return {f.settingsText->text,           f.languageText->text,           f.chooseYourLanguageText->text,
            f.chooseYourCardDeckText->text, f.enableSoundEffectsText->text, f.backText->text,
            f.chooseYourAvatarText->text};
  }
  std::string CardBackShown() const { return Facade().cardDeckImage->sprite->name; }
  std::string AvatarShown() const { return Facade().avatarImage->sprite->name; }
  // This reads the name of the sprite, "ToggleOn" or "ToggleOff", and not the toggle's IsOn(), so
  // a switch whose picture disagrees with its value is caught.
  std::string ToggleShown() const {
    return Object("EnableSoundEffectsToggle").GetComponent<Engine::UIImage>()->sprite->name;
  }
};

const std::vector<std::string> ENGLISH = {"Settings",      "English", "Choose your language", "Choose your card deck",
                                          "Sound effects", "Back",    "Choose your avatar"};
const std::vector<std::string> SPANISH = {"Ajustes",           "Español", "Elige tu idioma", "Elige tu baraja",
                                          "Efectos de sonido", "Volver",  "Elige tu avatar"};
// The last language of the list, which going back from the first reaches.
const std::vector<std::string> CHINESE = {"设置", "简体中文", "选择语言", "选择牌背", "音效", "返回", "选择头像"};

// The entries stand in the order in which the screen checks its elements, each with a way to
// remove it and the message expected for it. A check added to the screen needs an entry at the
// matching place, or the rounds before it no longer prove the order.
TEST_F(SettingsScreenTest, EachMissingElementStopsTheScreenWithItsOwnMessageInOrder) {
  const std::vector<std::pair<std::function<void(SettingsFacade&)>, std::string>> elements = {
      {[](SettingsFacade& f) { f.settingsText = nullptr; }, "The text for the settings title cannot be null."},
      {[](SettingsFacade& f) { f.languageText = nullptr; }, "The text for the language button cannot be null."},
      {[](SettingsFacade& f) { f.chooseYourLanguageText = nullptr; }, "The text for the language text cannot be null."},
      {[](SettingsFacade& f) { f.chooseYourCardDeckText = nullptr; },
       "The text to choose your card deck cannot be null."},
      {[](SettingsFacade& f) { f.cardDeckImage = nullptr; }, "The image for card deck cannot be null."},
      {[](SettingsFacade& f) { f.enableSoundEffectsText = nullptr; },
       "The text to enable sound effects cannot be null."},
      {[](SettingsFacade& f) { f.enableSoundEffectsToggle = nullptr; },
       "The toggle to enable sound effects cannot be null."},
      {[](SettingsFacade& f) { f.backText = nullptr; }, "The text for the back button cannot be null."},
      {[](SettingsFacade& f) { f.chooseYourAvatarText = nullptr; }, "The text to choose your avatar cannot be null."},
  };
  // With missing = 2, for example, the title and the language button's text stay while the seven
  // elements from chooseYourLanguageText on are gone. The message must then be the one for the
  // language text; any later message would mean that the checks run in another order.
  for (std::size_t missing = 0; missing < elements.size(); ++missing) {
    SCOPED_TRACE(elements[missing].second);
    // This element and every one checked after it are missing: only this one may be reported.
    auto build = [&](Engine::Scene& scene) {
      // The complete screen is built first and the pointers are cleared afterwards, still inside
      // the callback, so the screen's own checks find them already null.
      SettingsScreen::Build(scene);
      auto* facade = scene.FindObjectOfType<SettingsFacade>();
      for (std::size_t i = missing; i < elements.size(); ++i) elements[i].first(*facade);
    };
    try {
      app.Open("SettingsWithout" + std::to_string(missing), build);
      // Reached only when Open() returns normally, which means that no check stopped the screen.
      // An exception of another type is not caught here and fails the test as well.
      ADD_FAILURE() << "the settings screen opened";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), elements[missing].second);
    }
  }
}

// The counterpart of the test above: these are the members the screen can do without. With no card
// backs to choose from, the card deck image keeps a null sprite instead of stopping the screen.
TEST_F(SettingsScreenTest, TheAvatarImageAndTheImageListsMayBeLeftOut) {
  auto build = [](Engine::Scene& scene) {
    SettingsScreen::Build(scene);
    auto* facade = scene.FindObjectOfType<SettingsFacade>();
    facade->avatarImage = nullptr;
    facade->cardBacks.clear();
    facade->avatars.clear();
    facade->clickSound = nullptr;
  };
  app.Open("SettingsWithoutPictures", build);
  EXPECT_EQ(Facade().cardDeckImage->sprite, nullptr);
  Tap("NextAvatarButton");
  // The saved avatar still moves from 0 to 1 although the facade's list of avatars is empty and
  // there is no image to show it, so the count used for cycling does not come from that list.
  EXPECT_EQ(Settings().CurrentAvatar(), 1);
}

TEST_F(SettingsScreenTest, EveryLanguageTapSwitchesEveryCaptionAtOnceAndSavesTheLanguage) {
  Open();
  EXPECT_EQ(Captions(), ENGLISH);
  // Each row starts from the language the row before it left behind, so the order matters:
  // English, on to Spanish, back to English, back past the start to the last language, and on past
  // the end to English. The last row shows that LanguageButton itself steps forward, as the next
  // button does.
  const struct {
    const char* control;
    Language now;
    const std::vector<std::string>* captions;
  } taps[] = {{"NextLanguageButton", Language::Spanish, &SPANISH},
              {"PreviousLanguageButton", Language::English, &ENGLISH},
              {"PreviousLanguageButton", Quellory::Localization::Languages().back().language, &CHINESE},
              {"LanguageButton", Language::English, &ENGLISH}};
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.control);
    Tap(tap.control);
    EXPECT_EQ(Captions(), *tap.captions);
    EXPECT_EQ(Settings().CurrentLanguage(), tap.now);
  }
  EXPECT_TRUE(SoundsPlayed().empty()) << "changing the language makes no sound";
}

TEST_F(SettingsScreenTest, TheScreenOpensInTheSavedLanguageWithTheSavedChoicesShown) {
  Settings().SetCurrentLanguage(Language::Spanish);
  // The saved language and the language in use are two separate things, so the test sets both
  // before opening the screen.
  UseLanguage(Language::Spanish);
  Settings().SetCurrentCardDeck(7);
  Settings().SetCurrentAvatar(12);
  Settings().SetAreSoundEffectsEnabled(false);
  Open();
  EXPECT_EQ(Captions(), SPANISH);
  // The sprites are numbered on from the first picture: card back 7 is 55 + 7 = 62, and avatar 12
  // is 28 + 12 = 40.
  EXPECT_EQ(CardBackShown(), "Cards_62");
  EXPECT_EQ(AvatarShown(), "Avatars_40");
  EXPECT_FALSE(Facade().enableSoundEffectsToggle->IsOn());
  EXPECT_EQ(ToggleShown(), "ToggleOff");
  EXPECT_TRUE(SoundsPlayed().empty()) << "showing the saved switch is no click";
}

// There are fifteen card backs, saved as 0 to 14 and shown as Cards_55 to Cards_69.
TEST_F(SettingsScreenTest, FifteenNextCardDecksShowEveryBackOnceAndComeBackToTheFirst) {
  Open();
  EXPECT_EQ(CardBackShown(), "Cards_55");
  std::vector<std::string> shown;
  for (int i = 0; i < 15; ++i) {
    Tap("NextCardDeckButton");
    shown.push_back(CardBackShown());
    // Checked after each tap, so the picture and the saved number cannot drift apart on the way
    // and agree again only at the end.
    EXPECT_EQ(shown.back(), "Cards_" + std::to_string(55 + Settings().CurrentCardDeck()));
  }
  std::vector<std::string> expected;
  // The first tap leaves card back 0, so the expected list starts at Cards_56. It runs to Cards_69
  // for i = 14, and i = 15 gives 15 % 15 = 0, which is Cards_55 again.
  for (int i = 1; i <= 15; ++i) expected.push_back("Cards_" + std::to_string(55 + i % 15));
  EXPECT_EQ(shown, expected);

  Tap("PreviousCardDeckButton");
  EXPECT_EQ(Settings().CurrentCardDeck(), 14);
  EXPECT_EQ(CardBackShown(), "Cards_69");
  EXPECT_TRUE(SoundsPlayed().empty()) << "changing the card back makes no sound";
}

// Eighteen avatars are saved as 0 to 17 and shown as Avatars_28 to Avatars_45. Going back from 0
// gives 17, and one step forward returns to 0.
TEST_F(SettingsScreenTest, AvatarsWrapAroundBothWays) {
  Open();
  EXPECT_EQ(AvatarShown(), "Avatars_28");
  Tap("PreviousAvatarButton");
  EXPECT_EQ(Settings().CurrentAvatar(), 17);
  EXPECT_EQ(AvatarShown(), "Avatars_45");
  Tap("NextAvatarButton");
  EXPECT_EQ(Settings().CurrentAvatar(), 0);
  EXPECT_EQ(AvatarShown(), "Avatars_28");
  Tap("NextAvatarButton");
  EXPECT_EQ(AvatarShown(), "Avatars_29");
  EXPECT_TRUE(SoundsPlayed().empty()) << "changing the avatar makes no sound";
}

TEST_F(SettingsScreenTest, TheSoundSwitchClicksOnlyWhenItTurnsSoundOn) {
  Open();
  ASSERT_TRUE(Facade().enableSoundEffectsToggle->IsOn()) << "sound effects are on by default";
  EXPECT_EQ(ToggleShown(), "ToggleOn");

  Tap("EnableSoundEffectsToggle");
  EXPECT_FALSE(Settings().AreSoundEffectsEnabled());
  EXPECT_EQ(ToggleShown(), "ToggleOff");
  EXPECT_TRUE(SoundsPlayed().empty()) << "switching sound off is silent";

  Tap("EnableSoundEffectsToggle");
  EXPECT_TRUE(Settings().AreSoundEffectsEnabled());
  EXPECT_EQ(ToggleShown(), "ToggleOn");
  // One sound after two taps: the click belongs to the second tap, since the list was still empty
  // after the first. The ASSERT stops the test before an empty list could be indexed below.
  ASSERT_EQ(app.platform.PlayedSounds().size(), 1u);
  EXPECT_EQ(app.platform.PlayedSounds()[0].clip, "Click");
  EXPECT_FLOAT_EQ(app.platform.PlayedSounds()[0].volume, 0.6f);
}

TEST_F(SettingsScreenTest, TheFourColourSwitchShowsTheSavedChoiceAndSavesEachTapSilently) {
  // The choice is saved as on before the screen opens, so the first tap has to turn it off and the
  // second on again. Both directions are covered, and neither makes a sound.
  Settings().SetIsFourColourDeck(true);
  Open();
  EXPECT_TRUE(Facade().fourColourDeckToggle->IsOn());
  EXPECT_EQ(Facade().fourColourDeckText->text, "Four-colour deck");
  Tap("FourColourDeckToggle");
  EXPECT_FALSE(Settings().IsFourColourDeck());
  Tap("FourColourDeckToggle");
  EXPECT_TRUE(Settings().IsFourColourDeck());
  EXPECT_TRUE(SoundsPlayed().empty());
  Tap("NextLanguageButton");
  EXPECT_EQ(Facade().fourColourDeckText->text, "Baraja de 4 colores");
}

// The pace rows start at Normal and off, save every tap, show the saved choice when the
// screen opens again, and follow a change of language.
TEST_F(SettingsScreenTest, ThePaceRowsSaveEachTapAndShowTheSavedChoice) {
  using Quellory::Configuration::GameSpeed;
  Open();
  // The label is found anew at each call, so the same lambda still works after the screen is
  // opened again further down.
  const auto speedShown = [&] { return Object("GameSpeedButtonTextLabel").GetComponent<WrappedLabel>()->text; };
  EXPECT_EQ(Settings().CurrentGameSpeed(), GameSpeed::Normal);
  EXPECT_EQ(speedShown(), "Normal");
  // Three speeds in a circle: the third tap is back at Normal. The fourth moves on to Fast, so the
  // reopened screen has something other than the default to show.
  const std::pair<GameSpeed, std::string> speeds[] = {{GameSpeed::Fast, "Fast"},
                                                      {GameSpeed::Fastest, "Fastest"},
                                                      {GameSpeed::Normal, "Normal"},
                                                      {GameSpeed::Fast, "Fast"}};
  for (const auto& [speed, caption] : speeds) {
    Tap("GameSpeedButton");
    EXPECT_EQ(Settings().CurrentGameSpeed(), speed);
    EXPECT_EQ(speedShown(), caption);
  }
  EXPECT_FALSE(Settings().IsFastForwardAfterFoldEnabled());
  EXPECT_FALSE(Settings().IsAutoDealEnabled());
  Tap("FastForwardAfterFoldToggle");
  Tap("AutoDealToggle");
  EXPECT_TRUE(Settings().IsFastForwardAfterFoldEnabled());
  EXPECT_TRUE(Settings().IsAutoDealEnabled());
  Tap("AutoDealToggle");
  EXPECT_FALSE(Settings().IsAutoDealEnabled());

  Tap("NextLanguageButton");
  EXPECT_EQ(speedShown(), "R\u00e1pida");
  EXPECT_EQ(Object("AutoDealText").GetComponent<Engine::UIText>()->text, "Reparto autom\u00e1tico");

  // The new screen can know these choices only from what was saved. Fast-forward was left on,
  // which is not its default, and auto-deal was switched on and then off again.
  Open();
  EXPECT_EQ(speedShown(), "R\u00e1pida");
  EXPECT_TRUE(Object("FastForwardAfterFoldToggle").GetComponent<Engine::UIToggle>()->IsOn());
  EXPECT_FALSE(Object("AutoDealToggle").GetComponent<Engine::UIToggle>()->IsOn());
}

// The opponents start at Classic, move on with each tap and wrap round, are saved at once, and
// show the saved level, in the chosen language, when the screen opens again.
TEST_F(SettingsScreenTest, TheOpponentsRowSavesEachTapAndShowsTheSavedLevel) {
  using Quellory::Configuration::OpponentLevel;
  Open();
  const auto levelShown = [&] { return Object("OpponentsButtonTextLabel").GetComponent<WrappedLabel>()->text; };
  EXPECT_EQ(Settings().CurrentOpponentLevel(), OpponentLevel::Classic);
  EXPECT_EQ(levelShown(), "Classic");
  // The third tap wraps from Sharp to Classic. The fourth leaves the level at Steady, so the
  // Spanish caption and the reopened screen are checked with a level that is not the default.
  const std::pair<OpponentLevel, std::string> levels[] = {{OpponentLevel::Steady, "Steady"},
                                                          {OpponentLevel::Sharp, "Sharp"},
                                                          {OpponentLevel::Classic, "Classic"},
                                                          {OpponentLevel::Steady, "Steady"}};
  for (const auto& [level, caption] : levels) {
    Tap("OpponentsButton");
    EXPECT_EQ(Settings().CurrentOpponentLevel(), level);
    EXPECT_EQ(levelShown(), caption);
  }
  Tap("NextLanguageButton");
  EXPECT_EQ(levelShown(), "Firmes");
  Open();
  EXPECT_EQ(levelShown(), "Firmes");
  EXPECT_EQ(Object("OpponentsText").GetComponent<Engine::UIText>()->text, "Rivales");
}

// A phone or a tablet that can buzz offers the switch, on by default; switching it on buzzes once.
TEST_F(SettingsScreenTest, TheTurnBuzzSwitchIsOfferedOnlyWhereTheDeviceCanBuzz) {
  Open();
  // Where the device cannot vibrate, the row is absent rather than hidden or disabled: the
  // facade's pointer is null, and looking the toggle up by name throws.
  EXPECT_EQ(Facade().turnBuzzRow, nullptr);
  EXPECT_THROW(Object("TurnBuzzToggle"), std::logic_error) << "a desktop has nothing in the hand to buzz";

  // The ability to vibrate is set before the screen is opened again, because the screen already
  // open was built without the row.
  app.platform.SetCanVibrate(true);
  Open();
  const auto toggle = [&] { return Object("TurnBuzzToggle").GetComponent<Engine::UIToggle>(); };
  EXPECT_TRUE(toggle()->IsOn());
  EXPECT_EQ(Object("TurnBuzzText").GetComponent<Engine::UIText>()->text, "Vibrate on my turn");
  EXPECT_EQ(app.platform.Vibrations(), 0) << "showing the saved choice buzzes nothing";
  Tap("TurnBuzzToggle");
  EXPECT_FALSE(Settings().IsTurnVibrationEnabled());
  EXPECT_EQ(app.platform.Vibrations(), 0) << "switching it off is still";
  Tap("TurnBuzzToggle");
  EXPECT_TRUE(Settings().IsTurnVibrationEnabled());
  EXPECT_EQ(app.platform.Vibrations(), 1) << "switching it on gives a taste of it";
  EXPECT_TRUE(SoundsPlayed().empty());

  Tap("NextLanguageButton");
  EXPECT_EQ(Object("TurnBuzzText").GetComponent<Engine::UIText>()->text, "Vibrar en mi turno");
  // The choice is changed behind the open screen's back, so only reading it again on opening can
  // make the toggle show off.
  Settings().SetIsTurnVibrationEnabled(false);
  Open();
  EXPECT_FALSE(toggle()->IsOn()) << "the saved choice";
}

TEST_F(SettingsScreenTest, BackGoesToTheLobby) {
  Open();
  Tap("BackButton");
  EXPECT_EQ(ScreenName(), LOBBY);
}

}  // namespace
}  // namespace Brimvale::Testing
