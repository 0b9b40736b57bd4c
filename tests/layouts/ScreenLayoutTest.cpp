// Every screen laid out as it is drawn, with the real font, on every shape of the device matrix
// (devices/DeviceMatrix.json) with its pixel ratio and safe-area insets, in every language with the
// amounts of its own locale (English with dollars, Spanish with euros...), with wallets far beyond
// what fits: no text leaves its box or plate,
// no two texts in sight overlap, nothing is drawn beyond the screen's edges, texts and controls
// keep to the safe area, texts are readable and, on a touch screen, targets take a thumb; every
// control in sight takes its own tap, and a whole hand and the next are played by taps alone.
// Faults listed in devices/KnownLayoutFaults.txt are reported and pass; any other fails, and when
// the whole suite runs in one program, so does a listed line that no fault matches any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DeviceMatrix.h"
#include "KnownLayoutFaults.h"
#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "configuration/AdvertisingConfiguration.h"
#include "configuration/GameSpeed.h"
#include "configuration/Languages.h"
#include "configuration/PlayerStatistics.h"
#include "configuration/Settings.h"
#include "engine/ads/AdvertOverlay.h"
#include "engine/ads/Advertisement.h"
#include "engine/ads/LocalAdvertService.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/Screens.h"
#include "localization/Localization.h"
#include "localization/LocalizedStrings.h"
#include "opponents/Personality.h"
#include "platform/sdl/OffscreenPlatform.h"
#include "players/IPlayer.h"
#include "presentation/WrappedLabel.h"
#include "screens/HelpDealer.h"
#include "screens/HouseAdvert.h"
#include "screens/OpponentSettingRow.h"
#include "screens/OutOfChipsPanel.h"
#include "screens/PaceSettingsPanel.h"
#include "screens/SettingsFacade.h"
#include "screens/StatisticsPanel.h"
#include "screens/StorageNotice.h"
#include "table/BotStyle.h"
#include "table/HandHistoryPanel.h"
#include "table/HoldemPokerDealer.h"
#include "table/PeekHint.h"
#include "table/ResultBanner.h"
#include "table/Seat.h"
#include "table/StakesDisplay.h"

namespace Brimvale::Testing {
namespace {

using Engine::Rect;
using Quellory::Localization::Language;

constexpr float SLACK = 0.5f;    // points of rounding allowed at every edge
constexpr float LINE_SLACK = 2;  // a font's line is a point or two taller than the box a table label gets
constexpr float OPAQUE = 0.9f;   // a tint at least this solid hides what lies under its picture
const Engine::Money HUGE_WALLET = Engine::Money::Parse("987654321098");
const Engine::Money BIG_BOT_WALLET = Engine::Money(160000000);

struct Setting {
  const Devices::DeviceShape* shape;
  Language language;
  const char* locale;
};

std::string NameOf(const Setting& s) { return s.shape->name + Quellory::Localization::LanguageName(s.language); }
// A failing case says which it is in words, not in the bytes of its setting.
void PrintTo(const Setting& s, std::ostream* out) { *out << NameOf(s); }

std::vector<Setting> EveryShapeInEveryLanguage() {
  std::vector<Setting> settings;
  for (const Devices::DeviceShape& shape : Devices::DeviceMatrix())
    for (const Quellory::Localization::LanguageRow& row : Quellory::Localization::Languages())
      settings.push_back({&shape, row.language, row.locale});
  return settings;
}

// Thumb-sized on a touch screen and readable on any, in CSS pixels.
constexpr float MIN_TARGET_CSS = 44;
constexpr float MIN_TEXT_CSS = 12;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
         inner.x + inner.width <= outer.x + outer.width + SLACK &&
         inner.y + inner.height <= outer.y + outer.height + SLACK;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x + SLACK < b.x + b.width && b.x + SLACK < a.x + a.width && a.y + SLACK < b.y + b.height &&
         b.y + SLACK < a.y + a.height;
}

// Where the glyphs of a drawn text lie: measured with the font, placed in the box as the renderer does.
Rect Ink(const Engine::TextCommand& text) {
  Engine::Vector2 size = Engine::Graphics::MeasureText(text.text, text.style.size, text.style.bold);
  float x = text.box.x;
  if (text.style.align == Engine::TextAlign::Center) x += (text.box.width - size.x) / 2;
  if (text.style.align == Engine::TextAlign::Right) x += text.box.width - size.x;
  return {x, text.box.y + (text.box.height - size.y) / 2, size.x, size.y};
}

Rect Bounds(const Engine::QuadCommand& quad) {
  float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
  for (const Engine::Vector2& c : quad.corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x), minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

std::string Describe(const Engine::TextCommand& text) {
  Rect ink = Ink(text);
  return text.source + " \"" + text.text + "\" at " + std::to_string(static_cast<int>(ink.x)) + "," +
         std::to_string(static_cast<int>(ink.y)) + " " + std::to_string(static_cast<int>(ink.width)) + "x" +
         std::to_string(static_cast<int>(ink.height));
}

// A text and its own drop shadow (named after it) lie on each other by design.
bool IsShadowPair(const Engine::TextCommand& a, const Engine::TextCommand& b) {
  return a.text == b.text && (a.source == b.source + "Shadow" || b.source == a.source + "Shadow");
}

std::string Size(const Rect& rect) {
  return std::to_string(static_cast<int>(rect.width)) + "x" + std::to_string(static_cast<int>(rect.height));
}

// Everything wrong with one drawn frame, one line per fault; cssPerPoint is the screen's CSS
// pixels per logical point, zero to leave sizes unchecked.
std::vector<std::string> LayoutFaults(const Engine::DrawList& frame, float cssPerPoint) {
  const Rect safe = Engine::Screen::SafeArea();
  const Rect screen{0, 0, Engine::Screen::Width(), Engine::Screen::Height()};
  struct Drawn {
    const Engine::TextCommand* text;
    std::size_t order;
  };
  std::vector<Drawn> texts;
  std::vector<Rect> plates;
  // Opaque pictures with the place in the drawing order after which they hide what lies under them.
  std::vector<std::pair<Rect, std::size_t>> covers;
  std::vector<std::string> faults;
  for (std::size_t order = 0; order < frame.commands.size(); ++order) {
    const Engine::DrawCommand& command = frame.commands[order];
    if (const auto* text = std::get_if<Engine::TextCommand>(&command)) {
      texts.push_back({text, order});
    } else if (const auto* quad = std::get_if<Engine::QuadCommand>(&command)) {
      // A backdrop (the felt, or a picture spanning the screen) may run under the edges; nothing else may.
      Rect bounds = Bounds(*quad);
      bool backdrop = quad->source == "Table" || bounds.width >= screen.width || bounds.height >= screen.height;
      if (!backdrop && !Inside(bounds, screen)) faults.push_back("off screen: " + quad->source);
      if (quad->source == "Plate") plates.push_back(bounds);
      if (quad->tint.a >= OPAQUE) covers.emplace_back(bounds, order);
    }
  }
  // A text wholly under a panel or a picture drawn after it cannot be seen, so it overlaps nothing.
  auto covered = [&covers](const Drawn& drawn, const Rect& ink) {
    return std::any_of(covers.begin(), covers.end(),
                       [&](const auto& cover) { return cover.second > drawn.order && Inside(ink, cover.first); });
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Engine::TextCommand& text = *texts[i].text;
    Rect ink = Ink(text);
    if (!Inside(ink, screen))
      faults.push_back("off screen: " + Describe(text));
    else if (!Inside(ink, safe))
      faults.push_back("outside the safe area: " + Describe(text));
    if (cssPerPoint > 0 && text.style.size * cssPerPoint < MIN_TEXT_CSS - 0.05f)
      faults.push_back("too small to read: " + Describe(text));
    Rect box{text.box.x, text.box.y - LINE_SLACK, text.box.width, text.box.height + 2 * LINE_SLACK};
    if (!Inside(ink, box)) faults.push_back("out of its box: " + Describe(text));
    if (text.source == Seat::WALLET_TEXT && !plates.empty() &&
        std::none_of(plates.begin(), plates.end(), [&](const Rect& plate) { return Inside(ink, plate); }))
      faults.push_back("off its plate: " + Describe(text));
    if (covered(texts[i], ink)) continue;
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (Overlap(ink, Ink(*texts[j].text)) && !IsShadowPair(text, *texts[j].text) &&
          !covered(texts[j], Ink(*texts[j].text)))
        faults.push_back("overlapping: " + Describe(text) + " and " + Describe(*texts[j].text));
  }
  return faults;
}

// What lies over the screen's own controls at a moment: with a panel open, the controls under it
// are meant to be out of reach.
enum class Over { Nothing, Panel };

class ScreenLayoutTest : public testing::TestWithParam<Setting> {
 protected:
  static constexpr std::uint64_t DEAL_SEED = 20261224;

  ScreenLayoutTest() {
    Engine::Preferences::Use(std::make_unique<Engine::MemoryPreferences>());
    Engine::CurrencyFormat::SetLocale(GetParam().locale);
    Quellory::Configuration::AdvertisingConfiguration::SetGameId("brimvale-layout");
    Engine::Advertisement::Use(std::make_shared<Engine::LocalAdvertService>(HouseAdvert::Options()));
    Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(GetParam().language);
    Settings().SetCurrentLanguage(GetParam().language);
    Settings().SetCurrentWallet(HUGE_WALLET);
    Engine::Time::Reset();
    // The same deal in every run: a fixed seed, and the deck shuffled on the game's own clock.
    Engine::Random::Seed(DEAL_SEED);
    Engine::TickCount::UseSource([] { return static_cast<std::int64_t>(Engine::Time::Now() * 1000); });
    RegisterScreens();
    Engine::Screen::SetDevice({Shape().pixelRatio, Shape().touch});
    const Devices::Insets insets = Shape().PixelInsets();
    _platform.SetSafeInsets({insets.top, insets.right, insets.bottom, insets.left});
    // Only the frames a check reads are drawn.
    _app.SetRendering(false);
  }
  ~ScreenLayoutTest() override {
    Quellory::Localization::Localization::GetLocalization().SetCurrentLanguage(Language::English);
    Engine::Advertisement::Use(nullptr);
    Quellory::Configuration::AdvertisingConfiguration::SetGameId("");
    Engine::CurrencyFormat::SetLocale("");
    Engine::Preferences::Use(nullptr);
    Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE);
    Engine::Screen::SetDevice({});
    Engine::TickCount::UseSource(nullptr);
    Engine::Random::UseSource(nullptr);
  }

  static Quellory::Configuration::Settings& Settings() { return Quellory::Configuration::Settings::GetSettings(); }
  static const Devices::DeviceShape& Shape() { return *GetParam().shape; }

  void Open(const std::string& screen, double seconds = 1) {
    _app.OpenScreen(screen);
    _app.RunSeconds(seconds);
  }
  void Tap(Engine::Vector3 world) {
    Engine::Input::InjectTap(Engine::Camera::Main()->WorldToScreenPoint(world));
    _app.RunFrames(2);
  }
  // A finger's tap at the centre of the control's target.
  void TapControl(const Engine::GameObject& control) {
    Engine::Input::InjectTap(TargetOf(control).value_or(Rect{}).Center());
    _app.RunFrames(2);
  }
  static Engine::Vector3 CardAt(HoldemPokerDealer& dealer, int seat) {
    return dynamic_cast<Card&>(*dealer.GetSeat(seat).FirstCard()).transform().Position();
  }
  // The next frame, drawn.
  const Engine::DrawList& DrawnFrame() {
    _app.SetRendering(true);
    _app.RunFrames(1);
    _app.SetRendering(false);
    return _app.LastDrawList();
  }
  static float CssPerPoint() { return static_cast<float>(Shape().width) / Engine::Screen::Width(); }

  // Everything wrong with the screen as the next frame draws it.
  std::vector<std::string> Faults(Over over = Over::Nothing) {
    std::vector<std::string> faults = LayoutFaults(DrawnFrame(), CssPerPoint());
    for (const std::string& fault : TargetFaults(over)) faults.push_back(fault);
    return faults;
  }
  // The faults of the moment that devices/KnownLayoutFaults.txt does not list fail the test; those
  // it lists are reported.
  void ExpectNoNewFaults(const std::string& moment, Over over = Over::Nothing) {
    ExpectNoNewFaults(moment, Faults(over));
  }
  void ExpectNoNewFaults(const std::string& moment, const std::vector<std::string>& faults) {
    std::vector<std::string> unknown;
    for (const std::string& words : faults) {
      LayoutFault fault{Shape().name, Quellory::Localization::LanguageName(GetParam().language),
                        _app.CurrentScene()->Name(), moment, words};
      if (KnownLayoutFaults::OfThisBuild().Lists(fault))
        std::cout << "known layout fault: " << fault.Describe() << "\n";
      else
        unknown.push_back(fault.Describe());
    }
    EXPECT_EQ(unknown, std::vector<std::string>{}) << moment;
  }

  // Controls in sight that a tap at their centre does not reach, controls in reach (not under a
  // panel) that share ground, where a tap could land on the wrong one, controls outside the safe
  // area, and on a touch screen those smaller than a thumb.
  std::vector<std::string> TargetFaults(Over over) const {
    std::vector<std::pair<Engine::GameObject*, Rect>> inReach;
    std::vector<std::string> faults;
    const Rect safe = Engine::Screen::SafeArea();
    for (Engine::GameObject* control : Controls()) {
      std::optional<Rect> target = TargetOf(*control);
      if (!target || !control->ActiveInHierarchy()) continue;
      if (Shape().touch && std::min(target->width, target->height) * CssPerPoint() < MIN_TARGET_CSS - 0.05f)
        faults.push_back("too small to tap: " + control->Name() + " " + Size(*target));
      if (!Inside(control->GetComponent<Engine::UIImage>()->ScreenRect(), safe))
        faults.push_back("outside the safe area: " + control->Name());
      Engine::Vector2 centre = target->Center();
      Engine::GameObject* reached = ControlAt(centre);
      if (reached == control)
        inReach.emplace_back(control, *target);
      else if (over == Over::Nothing && IsInteractable(*control))
        faults.push_back("covered: " + control->Name() + " (a tap at its centre reaches " + HitAt(centre) + ")");
      if (const Engine::UIText* text = TextTakingTapsOf(*control, centre); text && IsInteractable(*control))
        faults.push_back("a text takes the taps of " + control->Name() + ": " + text->gameObject().Name());
    }
    for (std::size_t i = 0; i < inReach.size(); ++i)
      for (std::size_t j = i + 1; j < inReach.size(); ++j)
        if (Overlap(inReach[i].second, inReach[j].second))
          faults.push_back("targets overlapping: " + inReach[i].first->Name() + " and " + inReach[j].first->Name());
    return faults;
  }
  std::vector<Engine::GameObject*> Controls() const {
    std::vector<Engine::GameObject*> controls;
    for (Engine::UIButton* button : _app.CurrentScene()->FindObjectsOfType<Engine::UIButton>())
      controls.push_back(&button->gameObject());
    for (Engine::UIToggle* toggle : _app.CurrentScene()->FindObjectsOfType<Engine::UIToggle>())
      controls.push_back(&toggle->gameObject());
    return controls;
  }
  // The control a tap at the point reaches, as the event system finds it.
  Engine::GameObject* ControlAt(Engine::Vector2 point) const {
    Engine::UIElement* hit = Engine::EventSystem::Raycast(*_app.CurrentScene(), point);
    for (Engine::GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->Parent())
      if (o->GetComponent<Engine::UIButton>() || o->GetComponent<Engine::UIToggle>()) return o;
    return nullptr;
  }
  // The name of what a tap at the point lands on.
  std::string HitAt(Engine::Vector2 point) const {
    Engine::UIElement* hit = Engine::EventSystem::Raycast(*_app.CurrentScene(), point);
    return hit ? hit->gameObject().Name() : "nothing";
  }

  // A text of no control that takes the taps meant for the control at the point: with the texts
  // above it not catching taps, the tap would reach the control. Panels over a control are meant
  // to hide it; a stray text box is not.
  Engine::UIText* TextTakingTapsOf(const Engine::GameObject& control, Engine::Vector2 point) const {
    std::vector<Engine::UIText*> lifted;
    for (;;) {
      Engine::UIElement* hit = Engine::EventSystem::Raycast(*_app.CurrentScene(), point);
      auto* text = hit ? hit->gameObject().GetComponent<Engine::UIText>() : nullptr;
      if (!text || ControlAt(point)) break;
      text->raycastTarget = false;
      lifted.push_back(text);
    }
    bool reached = ControlAt(point) == &control;
    for (Engine::UIText* text : lifted) text->raycastTarget = true;
    return reached && !lifted.empty() ? lifted.front() : nullptr;
  }
  static bool IsInteractable(const Engine::GameObject& control) {
    if (auto* button = control.GetComponent<Engine::UIButton>()) return button->interactable;
    return control.GetComponent<Engine::UIToggle>()->interactable;
  }

  // Where a control takes a tap: its own image, grown by any touch area laid under its children.
  static std::optional<Rect> TargetOf(const Engine::GameObject& control) {
    auto* image = control.GetComponent<Engine::UIImage>();
    if (!image) return std::nullopt;
    Rect target = image->ScreenRect();
    for (const auto& child : control.Children()) {
      auto* area = child->GetComponent<Engine::UIImage>();
      if (!area || !area->raycastTarget) continue;
      Rect r = area->ScreenRect();
      float right = std::max(target.x + target.width, r.x + r.width);
      float bottom = std::max(target.y + target.height, r.y + r.height);
      target.x = std::min(target.x, r.x), target.y = std::min(target.y, r.y);
      target.width = right - target.x, target.height = bottom - target.y;
    }
    return target;
  }
  // At the start, the middle and the end of their 1.5 seconds.
  void ExpectNoFaultsAsTheMessagesFloat(const std::string& what) {
    for (int step = 0; step < 3; ++step) {
      ExpectNoNewFaults(what + ", step " + std::to_string(step));
      _app.RunSeconds(0.7);
    }
  }

  HoldemPokerDealer& TableAtTheHumansTurn() {
    Open("HoldemPoker", 1);
    auto& dealer = *_app.CurrentScene()->FindObjectOfType<HoldemPokerDealer>();
    for (int frame = 0; frame < 3000 && !dealer.foldButton->interactable; ++frame) _app.RunFrames(1);
    EXPECT_TRUE(dealer.foldButton->interactable) << "the human's turn never came";
    dealer.GetSeat(0).SetWallet(Engine::CurrencyFormat::Format(BIG_BOT_WALLET));
    _app.RunFrames(1);
    return dealer;
  }

  Engine::OffscreenPlatform _platform{Shape().PixelWidth(), Shape().PixelHeight(), Engine::Resources::Root() / "Fonts",
                                      Engine::OffscreenPlatform::Drawing::Nothing};
  Engine::Application _app{_platform};
};

TEST_P(ScreenLayoutTest, MenuScreensWithTheWalletUpToItsCeiling) {
  for (const Engine::Money& wallet :
       {HUGE_WALLET, Engine::Money(Quellory::Configuration::Settings::MAX_WALLET_AMOUNT)}) {
    Settings().SetCurrentWallet(wallet);
    const std::string held = wallet == HUGE_WALLET ? " with a huge wallet" : " with the wallet at its ceiling";
    for (const auto& [screen, moment] : {std::pair{"Lobby", "lobby"}, {"Store", "store"}, {"Settings", "settings"}}) {
      Open(screen);
      ExpectNoNewFaults(moment + held);
    }
  }
}

// A phone that can buzz offers one more switch.
TEST_P(ScreenLayoutTest, SettingsOnAPhoneThatBuzzes) {
  _platform.SetCanVibrate(true);
  Open("Settings");
  ASSERT_TRUE(_app.CurrentScene()->FindObjectOfType<SettingsFacade>()->turnBuzzRow);
  ExpectNoNewFaults("settings on a phone that buzzes");
}

// Every speed and every level a tap moves the buttons to fits where the first one does; on one
// language's run, every language's own name fits its button as a tap on it moves through them all.
TEST_P(ScreenLayoutTest, SettingsShowingEveryChoice) {
  Open("Settings");
  const SettingsFacade& facade = *_app.CurrentScene()->FindObjectOfType<SettingsFacade>();
  for (int tap = 1; tap <= 2; ++tap) {
    TapControl(*facade.pacePanel->gameSpeedValueText->gameObject().Parent());
    TapControl(*facade.opponentRow->levelText->gameObject().Parent());
    ExpectNoNewFaults("settings after " + std::to_string(tap) + " taps on each choice");
  }
  if (GetParam().language != Language::English) return;
  std::vector<std::string> names;
  for (std::size_t tap = 1; tap < Quellory::Localization::Languages().size(); ++tap) {
    TapControl(*facade.languageText->gameObject().Parent());
    for (std::string& fault : Faults())
      if (fault.find("LanguageButtonText") != std::string::npos) names.push_back(std::move(fault));
  }
  EXPECT_EQ(names, std::vector<std::string>{});
}

// The halves of the deck slide apart and back as a hand opens, at the table and in the tutorial:
// every card stays on the screen.
TEST_P(ScreenLayoutTest, TheShuffleKeepsTheDeckOnTheScreen) {
  for (const char* screen : {"HoldemPoker", "Help"}) {
    Open(screen, 0);
    std::vector<std::string> offScreen;
    for (int step = 0; step < 30; ++step) {
      _app.RunSeconds(0.1);
      for (std::string& fault : LayoutFaults(DrawnFrame(), 0))
        if (fault.starts_with("off screen")) offScreen.push_back(std::move(fault));
    }
    EXPECT_EQ(offScreen, std::vector<std::string>{}) << screen;
  }
}

TEST_P(ScreenLayoutTest, TableWithHugeWalletsAndTheRaisePanelOpen) {
  HoldemPokerDealer& dealer = TableAtTheHumansTurn();
  ExpectNoNewFaults("the player's turn with huge wallets");

  // Call's second line at its longest: a bet beyond the wallet, which Call meets with all of it. No
  // bot holds that much, so the player's own bet is set that far below the bet to match, for one look.
  IPlayer& human = *dealer.Human();
  const Engine::Money bet = human.CurrentBet();
  human.SetCurrentBet(dealer.CurrentAskingBet() - human.Wallet() * Engine::Money(2));
  dealer.EnableBetControls(true);
  _app.RunFrames(1);
  ASSERT_TRUE(dealer.callButton->interactable);
  ExpectNoNewFaults("calling with the whole wallet");
  human.SetCurrentBet(bet);
  dealer.EnableBetControls(true);

  dealer.raiseButton->Click();
  dealer.allInButton->Click();
  _app.RunFrames(1);
  ExpectNoNewFaults("raise panel at all in");

  // The panel's rows stay off its frame's border.
  Rect panel = dealer.raisePanel->GetComponent<Engine::UIImage>()->ScreenRect();
  constexpr float BORDER = 18;
  Rect inner{panel.x + BORDER, panel.y + BORDER, panel.width - 2 * BORDER, panel.height - 2 * BORDER};
  std::vector<std::string> onTheBorder;
  for (Engine::UIButton* button : {dealer.okButton, dealer.cancelButton, dealer.allInButton, dealer.decreasePotButton})
    if (!Inside(button->gameObject().GetComponent<Engine::UIImage>()->ScreenRect(), inner))
      onTheBorder.push_back("on the panel's border: " + button->gameObject().Name());
  ExpectNoNewFaults("raise panel at all in", onTheBorder);

  dealer.OnHandRankingsClicked();
  _app.RunFrames(1);
  ExpectNoNewFaults("hand rankings");
}

// The dealer button beside each seat in turn, every seat with a bet of the round before it: the
// token covers none of the table's texts.
TEST_P(ScreenLayoutTest, TheDealerButtonBesideEachSeatCoversNoText) {
  HoldemPokerDealer& dealer = TableAtTheHumansTurn();
  auto& stakes = *_app.CurrentScene()->FindObjectOfType<StakesDisplay>();
  stakes.enabled = false;  // the bets stay as set here
  for (std::size_t seat = 0; seat < stakes.betStacks.size(); ++seat) {
    stakes.betStacks[seat]->SetActive(true);
    stakes.betTexts[seat]->text = Engine::CurrencyFormat::Format(BIG_BOT_WALLET);
  }
  for (int seat = 0; seat < 5; ++seat) {
    dealer.GetSeat(seat).AssignDealButton(*dealer.dealButton);
    const Engine::DrawList& frame = DrawnFrame();
    const std::vector<const Engine::QuadCommand*> token = frame.QuadsFrom("DealButton");
    ASSERT_EQ(token.size(), 1u);
    std::vector<std::string> covered;
    for (const auto& command : frame.commands)
      if (const auto* text = std::get_if<Engine::TextCommand>(&command); text && Overlap(Ink(*text), Bounds(*token[0])))
        covered.push_back("under the dealer button: " + Describe(*text));
    ExpectNoNewFaults("the dealer button beside seat " + std::to_string(seat), covered);
  }
}

TEST_P(ScreenLayoutTest, PeekMessagesOfTheTopSeatsAndOfEmptyPockets) {
  HoldemPokerDealer& dealer = TableAtTheHumansTurn();
  for (int seat : {0, 4}) Tap(CardAt(dealer, seat));
  Tap(dealer.communityCards->Pocket5->transform().Position());
  ASSERT_EQ(DrawnFrame().TextsFrom("FloatingText").size(), 3u) << "three peeks, three prices";
  ExpectNoFaultsAsTheMessagesFloat("prices floating");
  _app.RunSeconds(1);

  dealer.Human()->SetWallet(Engine::Money(0));
  for (int seat : {1, 3}) Tap(CardAt(dealer, seat));
  ASSERT_EQ(DrawnFrame().TextsFrom("FloatingText").size(), 2u) << "two refusals";
  ExpectNoFaultsAsTheMessagesFloat("not enough chips");
}

// The table's passing states, each laid out as it is drawn: the key caps, a pot's result told in
// full (a split side pot, a main pot), the question Back asks, a long hand history.
TEST_P(ScreenLayoutTest, TableStatesOverTheHand) {
  HoldemPokerDealer& dealer = TableAtTheHumansTurn();
  ASSERT_TRUE(dealer.peekHint->IsShown()) << "the first deal shows the peek hint";
  Engine::Input::InjectKey(Engine::Key::Down);
  _app.RunFrames(2);
  ExpectNoNewFaults("key caps");

  using L = LocalizedStrings;
  const std::string half = Engine::CurrencyFormat::Format(HUGE_WALLET / Engine::Money(2));
  const std::string kings =
      L::Format(L::HAND_WITH_KICKER(), {L::Format(L::HAND_PAIR_OF(), L::RANKS_KING()), L::RANK_ACE()});
  const std::string flush = L::Format(L::HAND_STRAIGHT_FLUSH_OF(), L::RANK_QUEEN());
  const std::vector<std::vector<std::string>> banners = {
      {L::Format(L::SPLIT_POT(), L::Format(L::SIDE_POT(), {"2", Engine::CurrencyFormat::Format(HUGE_WALLET)})),
       L::Format(L::PLAYER_WINS_WITH(), {L::PLAYER_TOP_RIGHT(), half, kings}),
       L::Format(L::YOU_WIN_WITH(), {half, kings})},
      {L::Format(L::MAIN_POT(), Engine::CurrencyFormat::Format(HUGE_WALLET)),
       L::Format(L::PLAYER_WINS_WITH(), {L::PLAYER_TOP_LEFT(), Engine::CurrencyFormat::Format(HUGE_WALLET), flush})}};
  dealer.peekHint->Hide();  // as a pot's result does
  for (const auto& banner : banners) {
    dealer.resultBanner->Show(banner);
    _app.RunFrames(1);
    ExpectNoNewFaults(banner.size() == 3 ? "result of a split side pot" : "result of a main pot");
  }
  dealer.resultBanner->Hide();

  // Back asks only while the human's chips are at stake: a raise of one blind puts them there.
  dealer.raiseButton->Click();
  dealer.increasePotButton->Click();
  dealer.okButton->Click();
  _app.RunFrames(1);
  ASSERT_TRUE(dealer.HumanHasChipsAtStake());
  dealer.OnBackClicked();
  _app.RunFrames(1);
  ASSERT_TRUE(dealer.leaveHandPanel->ActiveSelf());
  ExpectNoNewFaults("leave question", Over::Panel);
  dealer.OnStayClicked();

  // A few hands played, folding at every turn, fill the history.
  for (int frame = 0; frame < 20000 && dealer.HandNumber() < 4; ++frame) {
    if (dealer.foldButton->interactable) dealer.foldButton->Click();
    if (dealer.nextRoundButton->interactable) dealer.nextRoundButton->Click();
    _app.RunFrames(1);
  }
  auto& history = *_app.CurrentScene()->FindObjectOfType<HandHistoryPanel>();
  history.OnHistoryClicked();
  _app.RunSeconds(0.5);
  ASSERT_GT(history.PageCount(), 1) << "a history of several pages";
  // The sheet lies over the seats on its side on purpose: its own texts are checked.
  const auto sheetFaults = [&] {
    std::vector<std::string> faults;
    for (std::string& fault : Faults(Over::Panel))
      if (fault.find("HandHistory") != std::string::npos && fault.find("WalletText") == std::string::npos &&
          fault.find("ActionText") == std::string::npos)
        faults.push_back(std::move(fault));
    return faults;
  };
  ExpectNoNewFaults("hand history", sheetFaults());
  while (history.Page() + 1 < history.PageCount()) history.OnNextPageClicked();
  _app.RunFrames(1);
  ExpectNoNewFaults("hand history, oldest page", sheetFaults());
}

// A Steady bot's personality stands in its action label until it acts: every word fits there.
TEST_P(ScreenLayoutTest, TheBotsPersonalitiesAtTheirSeats) {
  Settings().SetCurrentOpponentLevel(Quellory::Configuration::OpponentLevel::Steady);
  HoldemPokerDealer& dealer = TableAtTheHumansTurn();
  for (Personality::Style style : Personality::ALL_STYLES) {
    for (int seat : {0, 1, 3, 4}) {
      dealer.GetSeat(seat).SetStyleWord(BotStyle::Word(style));
      dealer.GetSeat(seat).SetAction("");
    }
    _app.RunFrames(1);
    ExpectNoNewFaults("personality " + std::string(ToString(style)));
  }
}

// The offer stands beside the table while the computer players play on: nothing else the table
// draws (seats, cards, bets, the board, the pot, results, the controls) lies under it at any moment
// of their hands.
TEST_P(ScreenLayoutTest, TableOfferingChipsToAPlayerWithoutAny) {
  Settings().SetCurrentWallet(Engine::Money(0));
  Open("HoldemPoker", 8);
  auto& offer = *_app.CurrentScene()->FindObjectOfType<OutOfChipsPanel>();
  ASSERT_TRUE(offer.IsShown());
  ExpectNoNewFaults("the out-of-chips offer at the table", Over::Panel);

  auto& dealer = *_app.CurrentScene()->FindObjectOfType<HoldemPokerDealer>();
  const Rect panel = offer.panel->GetComponent<Engine::UIImage>()->ScreenRect();
  const Rect screen{0, 0, Engine::Screen::Width(), Engine::Screen::Height()};
  std::set<std::string> underIt;
  for (int moment = 0; moment < 40; ++moment) {
    _app.SetRendering(false);
    _app.RunSeconds(0.5);
    _app.SetRendering(true);
    _app.RunFrames(1);
    ASSERT_TRUE(offer.IsShown());
    for (const auto& command : _app.LastDrawList().commands) {
      if (const auto* text = std::get_if<Engine::TextCommand>(&command)) {
        if (!text->source.starts_with("OutOfChips") && Overlap(Ink(*text), panel)) underIt.insert(text->source);
      } else if (const auto* quad = std::get_if<Engine::QuadCommand>(&command)) {
        const Rect bounds = Bounds(*quad);
        const bool backdrop = quad->source == "Table" || bounds.width >= screen.width || bounds.height >= screen.height;
        if (!backdrop && !quad->source.starts_with("OutOfChips") && Overlap(bounds, panel))
          underIt.insert(quad->source);
      }
    }
    if (dealer.nextRoundButton->interactable) dealer.nextRoundButton->Click();  // the bots' next hand
  }
  EXPECT_EQ(underIt, std::set<std::string>{});

  Settings().SetLastTimeWatchedAd(Engine::WallClock::NowTicks());
  Settings().SetLastTimeGotFreeChips(Engine::WallClock::NowTicks());
  _app.RunFrames(1);
  ExpectNoNewFaults("the out-of-chips offer with both timers counting down", Over::Panel);
}

TEST_P(ScreenLayoutTest, HelpWithTheHandListAndTheTutorial) {
  Open("Help", 12);
  auto& dealer = *_app.CurrentScene()->FindObjectOfType<HelpDealer>();
  ASSERT_TRUE(dealer.playerHelp->ActiveSelf());
  ExpectNoNewFaults("help asking to peek at a card");
  auto& botCard = dynamic_cast<Card&>(*dealer.seats[0]->FirstCard());
  Tap(botCard.transform().Position());
  ASSERT_TRUE(botCard.IsFlipped()) << "the peek did not happen";
  ExpectNoFaultsAsTheMessagesFloat("peek message");
}

// The notice that changes are not being saved, in each of its wordings, on every screen that shows it:
// the menus as they open, the table at the human's turn.
TEST_P(ScreenLayoutTest, TheNoticeThatNothingIsSavedOnEveryScreenThatShowsIt) {
  auto& store = dynamic_cast<Engine::MemoryPreferences&>(Engine::Preferences::Current());
  using Engine::SavingState;
  for (const char* screen : {"Lobby", "Store", "HoldemPoker"}) {
    if (std::string(screen) == "HoldemPoker") {
      TableAtTheHumansTurn();
    } else {
      Open(screen, 0.5);
    }
    for (const SavingState trouble :
         {SavingState::Failing, SavingState::StorageFull, SavingState::ReadOnly, SavingState::NotSaved}) {
      SCOPED_TRACE(std::string(screen) + ", " + StorageNotice::WordsFor(trouble));
      store.SetSaving(trouble);
      _app.RunFrames(2);
      const StorageNotice* notice = _app.CurrentScene()->FindObjectOfType<StorageNotice>();
      ASSERT_NE(notice, nullptr);
      ASSERT_TRUE(notice->IsShown());
      ExpectNoNewFaults(std::string("the notice: ") + StorageNotice::WordsFor(trouble));
    }
    store.SetSaving(SavingState::Saved);
  }
}

// Every panel and step of the menus that the player opens on top of a screen, reached by taps.
TEST_P(ScreenLayoutTest, MenuPanelsAndTutorialStepsAsThePlayerReachesThem) {
  struct State {
    const char* name;
    const char* screen;
    double seconds;  // played after the screen opens
    std::function<void()> reach;
    Over over = Over::Panel;
  };
  auto tapControl = [this](const Engine::GameObject& control) { TapControl(control); };
  auto tapRoot = [&](const char* name) {
    Engine::GameObject* control = _app.CurrentScene()->FindObject(name);
    ASSERT_NE(control, nullptr) << name;
    tapControl(*control);
  };
  auto tutorial = [this]() -> HelpDealer& { return *_app.CurrentScene()->FindObjectOfType<HelpDealer>(); };
  auto panel = [this]() -> StatisticsPanel& { return *_app.CurrentScene()->FindObjectOfType<StatisticsPanel>(); };
  const State states[] = {
      {"statistics panel", "Lobby", 1,
       [&] {
         tapRoot("StatisticsButton");
         ASSERT_TRUE(panel().IsOpen());
       }},
      {"its reset question", "Lobby", 1,
       [&] {
         tapRoot("StatisticsButton");
         tapControl(*panel().resetText->gameObject().Parent());
         ASSERT_TRUE(panel().IsAskingToReset());
       }},
      {"the chips button counting down the hour", "Lobby", 0,
       [&] {
         Settings().SetLastTimeWatchedAd(Engine::WallClock::NowTicks());
         Open("Lobby");
       },
       Over::Nothing},
      {"the house advert over the lobby", "Lobby", 1,
       [&] {
         Engine::Advertisement::Show("rewardedVideo");
         _app.RunFrames(1);
         ASSERT_NE(_app.CurrentScene()->FindObjectOfType<Engine::AdvertOverlay>(), nullptr);
       }},
      {"the store counting down the four hours", "Store", 0,
       [&] {
         Settings().SetLastTimeGotFreeChips(Engine::WallClock::NowTicks());
         Open("Store");
       },
       Over::Nothing},
      {"tutorial seating the players", "Help", 0.4, [] {}, Over::Nothing},
      {"tutorial after a bot's card is peeked", "Help", 12,
       [&] {
         Tap(dynamic_cast<Card&>(*tutorial().seats[4]->FirstCard()).transform().Position());
         _app.RunSeconds(2);  // the price has floated away
       },
       Over::Nothing},
      {"tutorial after the river is peeked", "Help", 12,
       [&] {
         Tap(dynamic_cast<Card&>(*tutorial().seats[1]->SecondCard()).transform().Position());
         Tap(tutorial().communityCards->Pocket5->transform().Position());
       },
       Over::Nothing},
  };
  for (const State& state : states) {
    Quellory::Configuration::PlayerStatistics statistics;
    statistics.Reset();
    statistics.AddHandPlayed();
    statistics.AddHandWon(HUGE_WALLET);
    statistics.AddChipsSpentOnPeek(HUGE_WALLET);
    statistics.OfferShownHand({1, 9});  // a straight flush: the longest name
    Settings().SetCurrentWallet(HUGE_WALLET);
    Settings().SetLastTimeWatchedAd(0), Settings().SetLastTimeGotFreeChips(0);  // both offers ready
    Open(state.screen, state.seconds);
    state.reach();
    ExpectNoNewFaults(state.name, state.over);
  }
}

// A side pot split between three players with full houses: the most and the longest lines a pot's result shows.
std::vector<std::string> SidePotSplitBetweenThree() {
  using L = LocalizedStrings;
  const std::string third = Engine::CurrencyFormat::Format(HUGE_WALLET / Engine::Money(3));
  const std::string fullHouse = L::Format(L::HAND_FULL_HOUSE_OF(), {L::RANKS_KING(), L::RANKS_QUEEN()});
  return {L::Format(L::SPLIT_POT(), L::Format(L::SIDE_POT(), {"2", Engine::CurrencyFormat::Format(HUGE_WALLET)})),
          L::Format(L::PLAYER_WINS_WITH(), {L::PLAYER_TOP_LEFT(), third, fullHouse}),
          L::Format(L::PLAYER_WINS_WITH(), {L::PLAYER_TOP_RIGHT(), third, fullHouse}),
          L::Format(L::YOU_WIN_WITH(), {third, fullHouse})};
}

// A whole hand played by a finger's taps at the centres of the controls, as the player sees them:
// the raise panel opened, used and closed, check or call to the hand's end, and Play Again
// starting the next hand. Each moment on the way is checked; a tap that does not lead on ends
// the hand with a fault naming the control.
TEST_P(ScreenLayoutTest, AWholeHandAndTheNextByTapsAlone) {
  Settings().SetCurrentGameSpeed(Quellory::Configuration::GameSpeed::Fastest);
  Open("HoldemPoker", 0.5);  // the controls set up for the deal
  auto& dealer = *_app.CurrentScene()->FindObjectOfType<HoldemPokerDealer>();
  auto playersTurn = [&] { return dealer.foldButton->interactable && dealer.raiseButton->interactable; };
  auto handOver = [&] { return dealer.nextRoundButton->interactable; };
  // Plays until it comes; false, with the fault, when it does not within a minute of game time.
  auto until = [&](const std::string& moment, const std::string& what, const std::function<bool()>& reached) {
    for (int frame = 0; frame < 3600 && !reached(); ++frame) _app.RunFrames(1);
    if (reached()) return true;
    ExpectNoNewFaults(moment, {"stuck: " + what});
    return false;
  };
  auto tapUntil = [&](const std::string& moment, Engine::UIButton* button, const std::string& then,
                      const std::function<bool()>& reached) {
    TapControl(button->gameObject());
    return until(moment, "a tap on " + button->gameObject().Name() + " " + then, reached);
  };

  if (!until("the player's turn", "the player's turn never comes", playersTurn)) return;
  ExpectNoNewFaults("the player's turn");
  if (!tapUntil("the player's turn", dealer.raiseButton, "opens no raise panel",
                [&] { return dealer.raisePanel->ActiveInHierarchy(); }))
    return;
  ExpectNoNewFaults("raise panel open");
  const std::string amount = dealer.raiseAmountText->text;
  if (!tapUntil("raise panel open", dealer.increasePotButton, "leaves the amount as it was",
                [&] { return dealer.raiseAmountText->text != amount; }))
    return;
  ExpectNoNewFaults("raise panel used");
  if (!tapUntil("raise panel used", dealer.okButton, "does not raise",
                [&] { return !dealer.raisePanel->ActiveInHierarchy() && !playersTurn(); }))
    return;
  for (int turn = 0; turn < 20 && !handOver(); ++turn) {
    if (!until("the hand played on", "neither the player's turn nor the hand's end comes",
               [&] { return playersTurn() || handOver(); }))
      return;
    if (handOver()) break;
    Engine::UIButton* answer = dealer.checkButton->interactable ? dealer.checkButton : dealer.callButton;
    if (!tapUntil("the player's turn", answer, "does not answer the bet", [&] { return !playersTurn(); })) return;
  }
  ASSERT_TRUE(handOver()) << "twenty turns and the hand goes on";
  ExpectNoNewFaults("hand over");
  // The longest result a pot has, which a hand dealt on the clock may end with: Play Again stays
  // clear of it and still takes the tap below.
  dealer.resultBanner->Show(SidePotSplitBetweenThree());
  ExpectNoNewFaults("hand over, a side pot split between three");
  const int hand = dealer.HandNumber();
  if (!tapUntil("hand over", dealer.nextRoundButton, "deals no next hand", [&] { return dealer.HandNumber() > hand; }))
    return;
  ExpectNoNewFaults("next hand");
}

INSTANTIATE_TEST_SUITE_P(EveryShapeInEveryLanguage, ScreenLayoutTest, testing::ValuesIn(EveryShapeInEveryLanguage()),
                         [](const testing::TestParamInfo<Setting>& testCase) { return NameOf(testCase.param); });

// Once every case of the suite has run in this program, each line of the known faults must have
// matched a fault on some shape: a line that none matches any more belongs to a mended layout and
// is taken out, so that the list cannot rot. Only the native side is judged here; a line of the
// browser's alone ("browser | ...") is left to it, as the browser's hand follows the page's clock.
class EveryKnownFaultStillSeen : public testing::Environment {
 public:
  void TearDown() override {
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    bool judged = false;
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *tests.GetTestSuite(i);
      if (!std::string(suite.name()).ends_with("/ScreenLayoutTest")) continue;
      if (suite.test_to_run_count() != suite.total_test_count() || suite.failed_test_count() > 0) continue;
      judged = true;
      for (const std::string& line : KnownLayoutFaults::OfThisBuild().Unseen())
        ADD_FAILURE() << "no shape shows this known layout fault any more; take the line out:\n" << line;
    }
    // The run that is there to judge the list fails where it could not.
    if (std::getenv("BRIMVALE_JUDGE_KNOWN_LAYOUT_FAULTS") && !judged)
      ADD_FAILURE() << "the known layout faults were not judged: the whole layout suite did not run, or failed";
  }
};

const testing::Environment* const EVERY_KNOWN_FAULT_STILL_SEEN =
    testing::AddGlobalTestEnvironment(new EveryKnownFaultStillSeen);

}  // namespace
}  // namespace Brimvale::Testing
