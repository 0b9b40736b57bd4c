#include "scenes/HoldemPokerScreen.h"

#include "assets/AssetNames.h"
#include "cards/Card.h"
#include "cards/PokerDeck.h"
#include "engine/Arrangement.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/WorldText.h"
#include "scenes/LayoutKit.h"
#include "scenes/ScreenArrangement.h"
#include "scenes/TableParts.h"
#include "screens/HelpHandRankings.h"
#include "table/CommunityCardPlace.h"
#include "table/HoldemPokerDealer.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr Vector2 BET_BUTTON{150, LayoutKit::THUMB + 2};
constexpr float RAISE_BUTTON_WIDTH = 128;
// The two-button rows of the raise panel have room for the longer captions ("Todo el bote").
constexpr float RAISE_PAIR_WIDTH = 170;
// Lying down, the panel's buttons are as they fit between the side seats' cards; upright, thumb-sized.
constexpr float RAISE_BUTTON_HEIGHT = 46;
constexpr Vector2 CAPTION_MARGIN{16, 8};  // a caption's box inside its button
constexpr Vector2 RAISE_PANEL{470, 240};
constexpr Vector2 RAISE_SHEET{720, 380};
constexpr float RANKINGS_UPRIGHT_VIEW_SIZE = 5.7f;
constexpr float RANKINGS_VIEW_X = 100;  // the hand-rankings view lies far off the table

void LoadSounds(HoldemPokerDealer& dealer) {
  using Engine::Resources;
  dealer.shuffleCardsSound = Resources::LoadClip(AssetNames::SHUFFLE_SOUND);
  dealer.dealCardSound = Resources::LoadClip(AssetNames::DEAL_CARD_SOUND);
  dealer.takeBetsSound = Resources::LoadClip(AssetNames::TAKE_BETS_SOUND);
  dealer.checkSound = Resources::LoadClip(AssetNames::CHECK_SOUND);
  dealer.callSound = Resources::LoadClip(AssetNames::CALL_SOUND);
  dealer.raiseSound = Resources::LoadClip(AssetNames::RAISE_SOUND);
  dealer.foldSound = Resources::LoadClip(AssetNames::FOLD_SOUND);
  dealer.allInSound = Resources::LoadClip(AssetNames::ALL_IN_SOUND);
  dealer.payWinnerSound = Resources::LoadClip(AssetNames::PAY_WINNER_SOUND);
}

// The betting buttons at the bottom right, play again above them.
void BuildCommandPanels(LayoutKit& kit, HoldemPokerDealer& d) {
  Engine::SpritePtr green = Engine::Resources::LoadSprite(AssetNames::BUTTON_GREEN);
  Engine::SpritePtr red = Engine::Resources::LoadSprite(AssetNames::BUTTON_RED);
  Engine::SpritePtr gold = Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD);
  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);

  GameObject& bottom = kit.Empty("BottomCommandsPanel");
  d.bottomCommandsPanel = &bottom;
  GameObject& checkPanel = kit.Empty("CheckPanel", &bottom);
  GameObject& callPanel = kit.Empty("CallPanel", &bottom);
  d.checkPanel = &checkPanel;
  d.callPanel = &callPanel;
  auto check = kit.Button("CheckButton", &checkPanel, {880, 676}, BET_BUTTON, green, [&d] { d.HumanPlayerCheck(); });
  auto call = kit.Button("CallButton", &callPanel, {880, 676}, BET_BUTTON, green, [&d] { d.HumanPlayerCall(); });
  auto fold = kit.Button("FoldButton", &bottom, {1040, 676}, BET_BUTTON, red, [&d] { d.HumanPlayerFold(); });
  auto raise = kit.Button("RaiseButton", &bottom, {1200, 676}, BET_BUTTON, gold, [&d] { d.OnRaiseButtonClicked(); });
  d.checkButton = check.button, d.checkButtonText = check.caption;
  d.callButton = call.button, d.callButtonText = call.caption;
  d.foldButton = fold.button, d.foldButtonText = fold.caption;
  d.raiseButton = raise.button, d.raiseButtonText = raise.caption;

  GameObject& right = kit.Empty("RightCommandsPanel");
  d.rightCommandsPanel = &right;
  auto again = kit.Button("PlayAgainButton", &right, {1170, 590}, {190, LayoutKit::THUMB + 2}, plain, [&d] { d.StarPokerRound(); }, 24,
                          LayoutKit::SLATE);
  d.nextRoundButton = again.button, d.nextRoundButtonText = again.caption;

  GameObject& rankings = kit.Empty("HandRankingsPanel");
  d.handRankingsPanel = &rankings;
  auto rankingsButton =
      kit.Button("HandRankingsButton", &rankings, {1150, 48}, {230, LayoutKit::THUMB}, plain, [&d] { d.OnHandRankingsClicked(); }, 22,
                 LayoutKit::SLATE);
  d.handRankingsButtonText = rankingsButton.caption;

  // Back stays on screen in both views: it also closes the hand-rankings view.
  auto back =
      kit.Button("BackButton", nullptr, LayoutKit::BACK_BUTTON_AT, LayoutKit::BACK_BUTTON, plain, [&d] { d.OnBackClicked(); }, 22, LayoutKit::SLATE);
  d.backButtonText = back.caption;
}

void BuildRaisePanel(LayoutKit& kit, HoldemPokerDealer& d) {
  Engine::UIImage& panel = kit.Panel("RaisePanel", nullptr, {640, 400}, RAISE_PANEL,
                                     Engine::Resources::LoadSprite(AssetNames::PANEL));
  GameObject* p = &panel.gameObject();
  d.raisePanel = p;
  // Lying down, a compact panel over the middle of the table, between the side seats' cards; upright,
  // a sheet along the bottom edge with thumb-sized buttons, clear of the board and every seat's cards.
  Engine::Arrangement& sheet = ScreenArrangement::Place(*p, Engine::Anchored::Centered({0, 40}),
                                                        {{0.5f, 1}, {0, -RAISE_SHEET.y / 2}});
  sheet.landscapeSize = RAISE_PANEL, sheet.portraitSize = RAISE_SHEET;
  sheet.Apply();
  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  Engine::SpritePtr gold = Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD);
  // Rows from the amount at the top to cancel and OK, all clear of the frame's inner border; each
  // piece has its own place from the panel's centre, and each button its size, in each orientation.
  d.raiseAmountText = &kit.Text("RaiseAmountText", p, {}, {420, 40},
                                {34, true, Color::FromBytes(255, 223, 120), Engine::TextAlign::Center});
  d.raiseAmountText->fit = LayoutKit::AmountFit(24);
  ScreenArrangement::Place(d.raiseAmountText->gameObject(), {{}, {0, -78}}, {{}, {0, -140}});
  auto button = [&](const char* name, Vector2 landscape, Vector2 portrait, Engine::SpritePtr sprite,
                    void (HoldemPokerDealer::*handler)(), float width = RAISE_BUTTON_WIDTH) {
    Engine::Color tint = sprite == plain ? LayoutKit::SLATE : Color::White();
    Vector2 small{width, RAISE_BUTTON_HEIGHT}, thumb{width, LayoutKit::THUMB};
    auto made = kit.Button(name, p, {}, small, std::move(sprite), [&d, handler] { (d.*handler)(); }, 21, tint);
    Engine::Arrangement& place = ScreenArrangement::Place(made.button->gameObject(), {{}, landscape}, {{}, portrait});
    place.landscapeSize = small, place.portraitSize = thumb;
    place.Apply();
    Engine::Arrangement& caption = ScreenArrangement::Place(made.caption->gameObject(), {}, {});
    caption.landscapeSize = small - CAPTION_MARGIN, caption.portraitSize = thumb - CAPTION_MARGIN;
    caption.Apply();
    return made;
  };
  auto minus = button("DecreaseBlindButton", {-150, -30}, {-150, -70}, plain,
                      &HoldemPokerDealer::OnDecreaseBlindAmountClicked);
  auto plus = button("IncreaseBlindButton", {0, -30}, {0, -70}, plain,
                     &HoldemPokerDealer::OnIncreaseBlindAmountClicked);
  auto allIn = button("AllInButton", {150, -30}, {150, -70}, gold, &HoldemPokerDealer::OnAllInAmountClicked);
  auto half = button("HalfPotButton", {-90, 22}, {-90, 14}, plain, &HoldemPokerDealer::OnHalfPotAmountClicked,
                     RAISE_PAIR_WIDTH);
  auto full = button("FullPotButton", {90, 22}, {90, 14}, plain, &HoldemPokerDealer::OnFullPotAmountClicked,
                     RAISE_PAIR_WIDTH);
  auto cancel = button("CancelButton", {-90, 74}, {-90, 98}, plain, &HoldemPokerDealer::OnCancelRaiseClicked,
                       RAISE_PAIR_WIDTH);
  auto ok = button("OkButton", {90, 74}, {90, 98}, gold, &HoldemPokerDealer::OnOkRaiseClicked, RAISE_PAIR_WIDTH);
  d.decreasePotButton = minus.button, d.decreaseBlindButtonText = minus.caption;
  d.increasePotButton = plus.button, d.increaseBlindButtonText = plus.caption;
  d.allInButton = allIn.button, d.allInButtonText = allIn.caption;
  d.halfPotButton = half.button, d.halfPotButtonText = half.caption;
  d.fullPotButton = full.button, d.fullPotButtonText = full.caption;
  d.cancelButton = cancel.button, d.cancelButtonText = cancel.caption;
  d.okButton = ok.button, d.okButtonText = ok.caption;
}

// An example hand for each category, best first, as sheet images "Cards_N":
// spades 0-12, diamonds 13-25, hearts 26-38, clubs 39-51, each ace to king.
constexpr int EXAMPLE_HANDS[10][5] = {
    {0, 12, 11, 10, 9},     // royal flush in spades
    {34, 33, 32, 31, 30},   // nine-high straight flush in hearts
    {50, 24, 37, 11, 16},   // four queens
    {10, 36, 23, 46, 7},    // jacks full of eights
    {13, 23, 21, 18, 15},   // diamond flush
    {48, 21, 7, 32, 44},    // ten-high straight
    {6, 32, 19, 51, 1},     // three sevens
    {38, 51, 4, 17, 34},    // kings and fives
    {39, 26, 9, 18, 41},    // a pair of aces
    {0, 23, 46, 30, 14},    // ace high
};

void AddExampleCards(LayoutKit& kit, GameObject& view, int line, float z) {
  for (int c = 0; c < 5; ++c) {
    kit.FlatSprite("Example", &view, Engine::Resources::LoadSprite(PokerDeck::FacePath(EXAMPLE_HANDS[line][c])),
                   {0.52f, 0.73f},
                   {1.2f + static_cast<float>(c) * 0.58f, 0.05f, z}, 1);
  }
}

// The ten hand categories on their own part of the table, seen by their own camera.
GameObject& BuildHandRankingsView(LayoutKit& kit) {
  Engine::Camera& camera = kit.TableCamera("HandRankingsCamera", {RANKINGS_VIEW_X, 10, 0}, false, 1);
  // Upright, the screen is only as wide as it is high lying down: the view widens to keep the labels on it.
  camera.uprightOrthographicSize = RANKINGS_UPRIGHT_VIEW_SIZE;
  camera.backgroundColor = Color::FromBytes(10, 34, 22);
  GameObject& view = kit.Empty("HandRankingsView", nullptr, {RANKINGS_VIEW_X, 0, 0});
  auto& rankings = view.AddComponent<HelpHandRankings>();
  Engine::WorldText** labels[] = {&rankings.royalFlushText,   &rankings.straightFlushText, &rankings.fourOfAKindText,
                                  &rankings.fullHouseText,    &rankings.flushText,         &rankings.straightText,
                                  &rankings.threeOfAKindText, &rankings.twoPairText,       &rankings.pairText,
                                  &rankings.highCardText};
  for (int i = 0; i < 10; ++i) {
    float z = 3.6f - static_cast<float>(i) * 0.8f;
    Engine::WorldText& label = kit.TableLabel("Rank" + std::to_string(i + 1), &view, {-5.2f, 0.1f, z}, 0.42f,
                                              Color::FromBytes(245, 240, 225), true);
    label.align = Engine::TextAlign::Left;
    *labels[i] = &label;
    AddExampleCards(kit, view, i, z);
  }
  return camera.gameObject();
}

}  // namespace

void HoldemPokerScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  TableParts parts(kit);
  Engine::Camera& camera = kit.TableCamera("MainCamera", {0, 10, 0}, true, 0);

  parts.Felt();
  GameObject& dealerObject = kit.Empty(HoldemPokerDealer::TYPE_NAME);
  dealerObject.AddComponent<Engine::AudioSource>();
  auto& dealer = dealerObject.AddComponent<HoldemPokerDealer>();
  dealer.mainCamera = &camera.gameObject();
  dealer.seats = parts.Seats();
  dealer.communityCards = &parts.Board<CommunityCardPlace>();
  dealer.pokerDeck = &parts.Deck<Card>();
  dealer.playerFactory = &parts.Factory();
  dealer.dealButton = &parts.DealButton();
  dealer.potText = &parts.PotLabel();
  dealer.floatingTextTemplate = &parts.FloatingTextTemplate();
  dealer.moneyWonTemplate = &parts.MoneyTextTemplate();
  LoadSounds(dealer);
  BuildCommandPanels(kit, dealer);
  BuildRaisePanel(kit, dealer);
  dealer.handRankingsCamera = &BuildHandRankingsView(kit);
}

}  // namespace Brimvale
