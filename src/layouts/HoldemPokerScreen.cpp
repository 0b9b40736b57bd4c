#include "layouts/HoldemPokerScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AssetNames.h"
#include "cards/Card.h"
#include "cards/PokerDeck.h"
#include "configuration/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/FormFactor.h"
#include "layouts/LayoutKit.h"
#include "layouts/OutOfChipsOffer.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/StorageNoticeLayout.h"
#include "layouts/TableGrowth.h"
#include "layouts/TableParts.h"
#include "layouts/TypeScale.h"
#include "layouts/UprightTabletTable.h"
#include "localization/LocalizedStrings.h"
#include "presentation/KeyboardShortcuts.h"
#include "screens/HelpHandRankings.h"
#include "screens/OutOfChipsPanel.h"
#include "table/CommunityCardPlace.h"
#include "table/GamePace.h"
#include "table/HandHistoryPanel.h"
#include "table/HoldemPokerDealer.h"
#include "table/PeekHint.h"
#include "table/ResultBanner.h"
#include "table/Seat.h"
#include "table/StakesDisplay.h"
#include "table/TurnLight.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr float BET_BUTTON_WIDTH = 150, PLAY_AGAIN_WIDTH = 190;
constexpr float PLAY_AGAIN_MARGIN = 12;
constexpr float BET_CAPTION = 24;

// The buttons along the top edge (Back, History, Poker Hands), a thumb high under it.
constexpr float TOP_ROW_MARGIN = 9;
float TopRowHeight() { return LayoutKit::Thumb(); }
float TopRowY() { return TOP_ROW_MARGIN + TopRowHeight() / 2; }
float TopRowBottom() { return TOP_ROW_MARGIN + TopRowHeight(); }
// History stands right of Back, Poker Hands at the right edge; each grows with its caption where
// the caption is raised to read on a small screen.
constexpr float HISTORY_LEFT = 185, TOP_ROW_RIGHT = 1265;
constexpr float HAND_TEXT = 22;
// Upright, the hand's number and street stand in a row under the top row; the history's sheet opens under them.
float HandTextBottom() { return TopRowBottom() + 16 + TypeScale::RowHeight(TypeScale::Readable(HAND_TEXT)); }
// The width the longest of the texts takes, bold at the size given.
float WidestText(std::initializer_list<std::string> texts, float size) {
  float widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, Engine::Graphics::MeasureText(text, size, true).x);
  return widest;
}

float CaptionedWidth(float width, float designedCaption, float caption) {
  return width * std::max(1.f, caption / designedCaption);
}

// The betting buttons' row along the bottom edge, a thumb high on a touch screen (80 points on the
// desktop), and what stands over it: Play Again lying down, the raise sheet upright.
struct BetRow {
  static constexpr float BOTTOM_MARGIN = 4, GAP = 10, CAPTION_ROOM = 16;  // a caption's box inside its button
  float height = std::max(LayoutKit::THUMB + 2, LayoutKit::Thumb());
  float caption = TypeScale::Readable(BET_CAPTION);
  // On a phone, each button as wide as the longest caption of the row needs at the size that reads.
  float width =
      FormFactor::IsPhone()
          ? std::max(BET_BUTTON_WIDTH, Widest({LocalizedStrings::ACTION_CHECK(), LocalizedStrings::ACTION_CALL(),
                                               LocalizedStrings::ACTION_FOLD(), LocalizedStrings::ACTION_RAISE()}))
          : BET_BUTTON_WIDTH;
  float againWidth =
      FormFactor::IsPhone() ? std::max(PLAY_AGAIN_WIDTH, Widest({LocalizedStrings::PLAY_AGAIN()})) : PLAY_AGAIN_WIDTH;
  // The middle of the nth button from the right edge of the reference screen.
  float X(int fromRight) const {
    return ScreenArrangement::REFERENCE.x - GAP / 2 - width / 2 - static_cast<float>(fromRight) * (width + GAP);
  }
  // The row's middle on the reference screen, from its top.
  float Y() const { return ScreenArrangement::REFERENCE.y - BOTTOM_MARGIN - height / 2; }
  // The row's top edge, from the screen's bottom.
  float Top() const { return BOTTOM_MARGIN + height; }
  Vector2 Button() const { return {width, height}; }
  // The nth button from the right keeps its distance from the bottom right corner, however wide.
  Engine::Anchored At(int fromRight) const {
    return {{1, 1}, {X(fromRight) - ScreenArrangement::REFERENCE.x, Y() - ScreenArrangement::REFERENCE.y}};
  }

 private:
  float Widest(std::initializer_list<std::string> captions) const {
    return WidestText(captions, caption) + CAPTION_ROOM;
  }
};
// The out-of-chips offer's centre, from the bottom left lying down and, upright, from the
// bottom's middle this far over the betting buttons.
constexpr Engine::Anchored OUT_OF_CHIPS_LANDSCAPE{{0, 1}, {237, -98}};
constexpr float OUT_OF_CHIPS_OVER_THE_ROW = 114;
constexpr Vector2 CAPTION_MARGIN{12, 8};  // a caption's box inside its button
// Call's two lines: the caption over the amount, which takes the whole face of the button and the
// regular weight, so that the longest abbreviated amount ("987,6 mil M€") still fits at the least size.
// On the 1280x720 window, in a button 80 points high; a taller one spreads them apart.
constexpr float CALL_CAPTION_HEIGHT = 30, CALL_AMOUNT_HEIGHT = 28, CALL_CAPTION_Y = -12, CALL_AMOUNT_Y = 17;
// Lying down, a compact panel in the bottom left corner, under the left seat and beside the
// player's label; upright, a sheet above the betting buttons with thumb-sized ones in two rows.
// Either way the board, every seat's cards and the player's label stay in view.
constexpr Vector2 RAISE_PANEL{408, 196};
constexpr float RAISE_PANEL_MARGIN = 4;
constexpr float RAISE_BUTTON_HEIGHT = 40;
// The panel's amount between minus and plus, the whole bet it makes under them.
constexpr Vector2 RAISE_AMOUNT_AT{0, -60}, RAISE_AMOUNT{162, 30}, RAISE_TOTAL_AT{0, -26}, RAISE_TOTAL{372, 26};
constexpr Vector2 RAISE_SHEET{720, 250};
// On a wide screen lying down, two thumb-high rows fill the corner under the left seat, up to the
// player's plate (the player sits further right there): the amount between minus and plus, the
// whole bet beside all in.
constexpr Vector2 WIDE_RAISE_PANEL{760, 196};
constexpr Vector2 WIDE_AMOUNT_AT{-163, -41}, WIDE_AMOUNT{176, 30}, WIDE_TOTAL_AT{-202, 41}, WIDE_TOTAL{320, 28};
constexpr float RAISE_SHEET_GAP = 4;  // between the betting buttons and the raise sheet over them upright
// Gives an object a size of its own in each orientation, and on a wide screen lying down.
struct Sized {
  Engine::Anchored at;
  Vector2 size;
};
// Upright, the sheet keeps its height, clear of the player's seat: as its buttons grow to a thumb
// they take up its margins, the lower row toward the bottom edge and the texts toward the top; it
// grows only where two thumb-high rows and the texts no longer fit inside its frame.
struct RaiseSheetRows {
  static constexpr float FRAME = 18;  // the sheet's drawn border, which no button may cross
  static constexpr float ROW_GAP = 8, TEXT_ROW = 30;
  float thumb = LayoutKit::Thumb();
  float grow = thumb - LayoutKit::THUMB;
  // As wide as the upright screen allows, where it is wider than the sheet.
  float width =
      std::max(RAISE_SHEET.x, std::min(Engine::Screen::Width(), Engine::Screen::Height()) - 2 * RAISE_PANEL_MARGIN);
  Vector2 Size() const { return {width, std::max(RAISE_SHEET.y, 2 * FRAME + 2 * thumb + ROW_GAP + TEXT_ROW)}; }
  float Lower() const { return Size().y / 2 - std::max(FRAME, 22 - grow) - thumb / 2; }
  float Upper() const { return Lower() - thumb - ROW_GAP; }
  float Texts() const { return std::max(Upper() - thumb / 2 - (25 - grow / 2), 15 - Size().y / 2); }
  // The top row: the amount chosen on the left, the whole bet it makes, the longer, on the right.
  static constexpr float AMOUNT_SHARE = 0.35f, TEXT_GAP = 8;
  // The amount takes a third of the row or so, the whole bet the rest.
  float AmountWidth() const { return std::round(Size().x * AMOUNT_SHARE); }
  Sized Amount() const {
    return {{{}, {-Size().x / 2 + FRAME + AmountWidth() / 2, Texts()}},
            {AmountWidth(), TextHeight(TypeScale::Readable(24))}};
  }
  Sized Total() const {
    const float totalWidth = Size().x - 2 * FRAME - AmountWidth() - TEXT_GAP;
    return {{{}, {Size().x / 2 - FRAME - totalWidth / 2, Texts()}}, {totalWidth, TextHeight(TypeScale::Least())}};
  }
  static float TextHeight(float size) { return std::max(TEXT_ROW, TypeScale::RowHeight(size)); }
};
// Lying down on a touch screen, a sheet over the left seat, which it hides whole while the player
// chooses a raise (from the bottom edge up to the top left seat's plate, or over that plate too
// where its rows need the height): the board, the pot, the player's cards and the betting buttons
// stay in view. The whole bet on top, the amount, then minus and plus, the two pots, and all in,
// cancel and OK in a row; where the room beside the player's seat holds only two buttons abreast,
// OK goes on a row of its own across the bottom, nearest the thumb. Every button is a thumb high
// and as wide as its caption needs at the type's least size; the texts read at it too.
struct TouchRaiseSheet {
  static constexpr float FRAME = 18, GAP = 8, CAPTION_ROOM = 24, MARGIN = 4;
  // From the screen's left edge to the player's plate, and just under and just over the top left
  // seat's plate, on the reference screen.
  static constexpr float ROOM = 462, UNDER_THE_TOP_SEAT = 272, OVER_THE_TOP_SEAT = 216;
  // Rising over the top left seat's plate, the sheet is wide enough to hide the whole plate; the
  // left edge of that seat's bet.
  static constexpr float OVER_THE_PLATE = 392, TOP_SEAT_BET = 406;
  float thumb = LayoutKit::Thumb();
  float caption = TypeScale::Least();
  float amount = TypeScale::Readable(24);
  float textRow = TypeScale::RowHeight(caption), amountRow = TypeScale::RowHeight(amount);
  float button =
      std::max(thumb, Widest({"- " + LocalizedStrings::BLIND(), "+ " + LocalizedStrings::BLIND(),
                              LocalizedStrings::HALF_POT(), LocalizedStrings::FULL_POT(), LocalizedStrings::ALL_IN(),
                              LocalizedStrings::CANCEL(), LocalizedStrings::OK()}));
  // The whole bet at its longest: the wallet's ceiling, abbreviated.
  float total = Engine::Graphics::MeasureText(
                    LocalizedStrings::Format(LocalizedStrings::RAISE_TOTAL(),
                                             Engine::CurrencyFormat::Abbreviate(Engine::CurrencyFormat::Format(
                                                 Engine::Money(Quellory::Configuration::Settings::MAX_WALLET_AMOUNT)))),
                    caption, true)
                    .x +
                CAPTION_ROOM;
  int columns = 3 * button + 2 * GAP + 2 * FRAME <= ROOM ? 3 : 2;
  int Rows() const { return columns == 3 ? 3 : 4; }
  float RowsHeight() const { return 2 * FRAME + textRow + amountRow + static_cast<float>(Rows()) * (thumb + GAP); }
  // Lying down the screen is as high as its short side; the table stands centred in it.
  static float UpTo(float y) {
    const float high = std::min(Engine::Screen::Width(), Engine::Screen::Height());
    return high - MARGIN - (high / 2 + y - ScreenArrangement::REFERENCE.y / 2);
  }
  bool OverTheTopSeat() const { return RowsHeight() > UpTo(UNDER_THE_TOP_SEAT); }
  float Inner() const {
    const float buttons = static_cast<float>(columns) * button + static_cast<float>(columns - 1) * GAP;
    // The texts widen it no further than the top left seat's bet, which stands right of the sheet.
    const float forTexts = std::max(total, OverTheTopSeat() ? OVER_THE_PLATE - 2 * FRAME : 0.f);
    return std::max(buttons, std::min(forTexts, TOP_SEAT_BET - MARGIN - 2 * FRAME));
  }
  // The texts' boxes, centred on the sheet, end before the top left seat's bet however wide the
  // buttons make the sheet: the amount abbreviates there, the whole bet where it fits abbreviated.
  float AmountWidth() const { return std::min(Inner(), 2 * (TOP_SEAT_BET - 2 * MARGIN - Size().x / 2)); }
  float TotalWidth() const { return std::min(Inner(), std::max(total, AmountWidth())); }
  // Up to the top left seat's plate, or over it where the rows need more.
  Vector2 Size() const {
    return {Inner() + 2 * FRAME,
            OverTheTopSeat() ? std::max(RowsHeight(), UpTo(OVER_THE_TOP_SEAT)) : UpTo(UNDER_THE_TOP_SEAT)};
  }
  float TotalY() const { return -Size().y / 2 + FRAME + textRow / 2; }
  // The buttons' rows stand on the sheet's bottom edge, the amount over them.
  float RowY(int row) const {
    return Size().y / 2 - FRAME - static_cast<float>(Rows() - 1 - row) * (thumb + GAP) - thumb / 2;
  }
  float AmountY() const { return RowY(0) - thumb / 2 - GAP / 2 - amountRow / 2; }
  // Where each raise control lies from the sheet's centre and its size, in the order of RAISE_CONTROLS.
  std::pair<Vector2, Vector2> Control(std::size_t index) const {
    const float half = (Inner() - GAP) / 2, halfX = (half + GAP) / 2, edge = (Inner() - button) / 2;
    const Vector2 pair{half, thumb}, one{button, thumb};
    const bool threeAbreast = columns == 3;
    switch (index) {
      case 0: return {{-halfX, RowY(0)}, pair};
      case 1: return {{halfX, RowY(0)}, pair};
      case 2: return {{-halfX, RowY(1)}, pair};
      case 3: return {{halfX, RowY(1)}, pair};
      case 4: return threeAbreast ? std::pair{Vector2{-edge, RowY(2)}, one} : std::pair{Vector2{-halfX, RowY(2)}, pair};
      case 5: return threeAbreast ? std::pair{Vector2{0, RowY(2)}, one} : std::pair{Vector2{halfX, RowY(2)}, pair};
      default:
        return threeAbreast ? std::pair{Vector2{edge, RowY(2)}, one}
                            : std::pair{Vector2{0, RowY(3)}, Vector2{Inner(), thumb}};
    }
  }
  // In the bottom left corner of the table as the reference screen shows it: the table stays
  // centred on a wider screen, and the sheet stays over its left seat.
  Engine::Anchored TableCorner() const {
    return {{0.5f, 1}, {MARGIN + Size().x / 2 - ScreenArrangement::REFERENCE.x / 2, -MARGIN - Size().y / 2}};
  }

 private:
  float Widest(std::initializer_list<std::string> captions) const {
    return WidestText(captions, caption) + CAPTION_ROOM;
  }
};
constexpr float RANKINGS_UPRIGHT_VIEW_SIZE = 5.7f;
constexpr float RANKINGS_VIEW_X = 100;  // the hand-rankings view lies far off the table
constexpr float RANK_LABEL = 0.42f;     // a hand's name, in table units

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
void BuildCommandPanels(LayoutKit& kit, HoldemPokerDealer& d, const BetRow& row) {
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
  const float caption = row.caption;
  auto check = kit.Button(
      "CheckButton", &checkPanel, {row.X(2), row.Y()}, row.Button(), green, [&d] { d.HumanPlayerCheck(); }, caption);
  auto call = kit.Button(
      "CallButton", &callPanel, {row.X(2), row.Y()}, row.Button(), green, [&d] { d.HumanPlayerCall(); }, caption);
  auto fold = kit.Button(
      "FoldButton", &bottom, {row.X(1), row.Y()}, row.Button(), red, [&d] { d.HumanPlayerFold(); }, caption);
  auto raise = kit.Button(
      "RaiseButton", &bottom, {row.X(0), row.Y()}, row.Button(), gold, [&d] { d.OnRaiseButtonClicked(); }, caption);
  for (const auto& [button, fromRight] :
       {std::pair{check.button, 2}, {call.button, 2}, {fold.button, 1}, {raise.button, 0}})
    ScreenArrangement::Place(button->gameObject(), row.At(fromRight), row.At(fromRight));
  d.checkButton = check.button, d.checkButtonText = check.caption;
  d.callButton = call.button, d.callButtonText = call.caption;
  d.foldButton = fold.button, d.foldButtonText = fold.caption;
  d.raiseButton = raise.button, d.raiseButtonText = raise.caption;

  GameObject& right = kit.Empty("RightCommandsPanel");
  d.rightCommandsPanel = &right;
  const Vector2 againSize{row.againWidth, row.height};
  auto again = kit.Button(
      "PlayAgainButton", &right, {1170, 590}, againSize, plain, [&d] { d.StarPokerRound(); }, caption,
      LayoutKit::SLATE);
  d.nextRoundButton = again.button, d.nextRoundButtonText = again.caption;
  // Lying down, over Raise; upright, in the betting buttons' row, left of them: under the thumb,
  // and below whatever the table shows between the board and the player's seat (a pot's result,
  // the peek hint), however short the screen.
  constexpr float OVER_THE_ROW = 6;
  ScreenArrangement::Place(
      again.button->gameObject(),
      {{1, 1}, {-PLAY_AGAIN_MARGIN - 3 - againSize.x / 2, -row.Top() - OVER_THE_ROW - row.height / 2}},
      {{0, 1}, {PLAY_AGAIN_MARGIN + againSize.x / 2, row.Y() - ScreenArrangement::REFERENCE.y}});

  GameObject& rankings = kit.Empty("HandRankingsPanel");
  d.handRankingsPanel = &rankings;
  const float rankingsCaption = TypeScale::Readable(22);
  const float rankingsWidth = CaptionedWidth(230, 22, rankingsCaption);
  auto rankingsButton = kit.Button(
      "HandRankingsButton", &rankings, {TOP_ROW_RIGHT - rankingsWidth / 2, TopRowY()}, {rankingsWidth, TopRowHeight()},
      plain, [&d] { d.OnHandRankingsClicked(); }, rankingsCaption, LayoutKit::SLATE);
  d.handRankingsButtonText = rankingsButton.caption;
  d.handRankingsButton = rankingsButton.button;

  // Back stays on screen in both views: it also closes the hand-rankings view.
  auto back = kit.Button(
      "BackButton", nullptr, LayoutKit::BackButtonAt(), LayoutKit::BackButtonSize(), plain, [&d] { d.OnBackClicked(); },
      TypeScale::Readable(22), LayoutKit::SLATE);
  d.backButtonText = back.caption;
  d.backButton = back.button;
}

// One of the raise panel's buttons: where it lies from the panel's centre and how wide it is, in each orientation.
struct RaiseControl {
  const char* name = nullptr;
  Vector2 landscape;
  float landscapeWidth = 0;
  Vector2 portrait;
  float portraitWidth = 0;
  Vector2 wide;
  float wideWidth = 0;
  bool gold = false;
  void (HoldemPokerDealer::*handler)() = nullptr;
};

// Lying down: minus and plus around the amount; half and full pot; all in, cancel and OK. Upright:
// the four amounts in a row, then all in, cancel and OK. On a wide screen lying down, minus and
// plus around the amount, half and full pot; then the whole bet, all in, cancel and OK. The pots
// have room for the longer captions ("Todo el bote").
constexpr float STEP = 104, POT = 182, THIRD = 120;
constexpr float QUARTER = 164, UPRIGHT_THIRD = 216;
constexpr float WIDE_ROW = 41, WIDE_HALF_POT = 148, WIDE_FULL_POT = 164, WIDE_ALL_IN = 108, WIDE_CANCEL = 124,
                WIDE_OK = 112;
constexpr RaiseControl RAISE_CONTROLS[] = {
    {"DecreaseBlindButton",
     {-133, -60},
     STEP,
     {-255, -22},
     QUARTER,
     {-310, -WIDE_ROW},
     STEP,
     false,
     &HoldemPokerDealer::OnDecreaseBlindAmountClicked},
    {"IncreaseBlindButton",
     {133, -60},
     STEP,
     {-85, -22},
     QUARTER,
     {-16, -WIDE_ROW},
     STEP,
     false,
     &HoldemPokerDealer::OnIncreaseBlindAmountClicked},
    {"HalfPotButton",
     {-92, 14},
     POT,
     {85, -22},
     QUARTER,
     {117, -WIDE_ROW},
     WIDE_HALF_POT,
     false,
     &HoldemPokerDealer::OnHalfPotAmountClicked},
    {"FullPotButton",
     {92, 14},
     POT,
     {255, -22},
     QUARTER,
     {280, -WIDE_ROW},
     WIDE_FULL_POT,
     false,
     &HoldemPokerDealer::OnFullPotAmountClicked},
    {"AllInButton",
     {-124, 58},
     THIRD,
     {-224, 64},
     UPRIGHT_THIRD,
     {28, WIDE_ROW},
     WIDE_ALL_IN,
     true,
     &HoldemPokerDealer::OnAllInAmountClicked},
    {"CancelButton",
     {0, 58},
     THIRD,
     {0, 64},
     UPRIGHT_THIRD,
     {156, WIDE_ROW},
     WIDE_CANCEL,
     false,
     &HoldemPokerDealer::OnCancelRaiseClicked},
    {"OkButton",
     {124, 58},
     THIRD,
     {224, 64},
     UPRIGHT_THIRD,
     {286, WIDE_ROW},
     WIDE_OK,
     true,
     &HoldemPokerDealer::OnOkRaiseClicked},
};

// One button's place in a row of the desktop's panel: its centre and width.
struct InRow {
  Vector2 at;
  float width = 0;
};

// All in, cancel and OK share the last row of the desktop's panel in equal parts while their
// captions fit those; where one does not ("Abbrechen"), each takes what its caption needs and a
// third of the room left, the row keeping its ends and its gaps.
constexpr std::size_t LAST_ROW = 4;  // all in, the first of the last row in RAISE_CONTROLS
static_assert(std::string_view(RAISE_CONTROLS[LAST_ROW].name) == "AllInButton");

std::array<InRow, 3> LastRowByCaptions(Vector2 RaiseControl::*at, float RaiseControl::*width) {
  const std::string captions[] = {LocalizedStrings::ALL_IN(), LocalizedStrings::CANCEL(), LocalizedStrings::OK()};
  std::array<InRow, 3> row;
  std::array<float, 3> needs{};
  bool allFit = true;
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i] = {RAISE_CONTROLS[LAST_ROW + i].*at, RAISE_CONTROLS[LAST_ROW + i].*width};
    needs[i] = Engine::Graphics::MeasureText(captions[i], TypeScale::FINE, true).x + CAPTION_MARGIN.x;
    allFit = allFit && needs[i] <= row[i].width;
  }
  if (allFit) return row;
  const float left = row[0].at.x - row[0].width / 2, right = row[2].at.x + row[2].width / 2;
  const float gap = row[1].at.x - row[1].width / 2 - (row[0].at.x + row[0].width / 2);
  const float spare = (right - left - 2 * gap - needs[0] - needs[1] - needs[2]) / 3;
  float x = left;
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i] = {{x + (needs[i] + spare) / 2, row[i].at.y}, needs[i] + spare};
    x += row[i].width + gap;
  }
  return row;
}

Engine::Arrangement& SizeIn(Engine::GameObject& object, Sized landscape, Sized portrait,
                            std::optional<Sized> wide = std::nullopt) {
  Engine::Arrangement& place = ScreenArrangement::Place(object, landscape.at, portrait.at);
  place.landscapeSize = landscape.size, place.portraitSize = portrait.size;
  if (wide) place.wide = wide->at, place.wideSize = wide->size;
  place.Apply();
  return place;
}
// An object inside a panel or a button keeps its offsets from its parent's centre: the safe area
// moves the parent away from a notch, and the object goes with it.
void KeepWithParent(Engine::Arrangement& place) {
  place.fromParent = true;
  place.Apply();
}

void BuildRaisePanel(LayoutKit& kit, HoldemPokerDealer& d, const BetRow& row) {
  const RaiseSheetRows rows;
  const bool touch = !FormFactor::IsDesktop();
  const TouchRaiseSheet sheet;
  // Lying down: the touch screen's sheet, or the desktop's corner panel and its wide form.
  const auto lying = [&](Sized desktop, Sized onTouch) { return touch ? onTouch : desktop; };
  const auto wide = [&](Sized desktop, Sized onTouch) { return std::optional<Sized>(touch ? onTouch : desktop); };
  Engine::UIImage& panel =
      kit.Panel("RaisePanel", nullptr, {640, 400}, RAISE_PANEL, Engine::Resources::LoadSprite(AssetNames::PANEL));
  GameObject* p = &panel.gameObject();
  d.raisePanel = p;
  const auto corner = [](Vector2 size) {
    return Engine::Anchored{{0, 1}, {RAISE_PANEL_MARGIN + size.x / 2, -RAISE_PANEL_MARGIN - size.y / 2}};
  };
  SizeIn(*p, lying({corner(RAISE_PANEL), RAISE_PANEL}, {sheet.TableCorner(), sheet.Size()}),
         {{{0.5f, 1}, {0, -row.Top() - RAISE_SHEET_GAP - rows.Size().y / 2}}, rows.Size()},
         wide({corner(WIDE_RAISE_PANEL), WIDE_RAISE_PANEL}, {sheet.TableCorner(), sheet.Size()}));
  d.raiseAmountText =
      &kit.Text("RaiseAmountText", p, {}, RAISE_AMOUNT,
                {TypeScale::Readable(24), true, Color::FromBytes(255, 223, 120), Engine::TextAlign::Center});
  d.raiseAmountText->fit = LayoutKit::AmountFit(TypeScale::Least());
  const Sized amountOnTouch{{{}, {0, sheet.AmountY()}}, {sheet.AmountWidth(), sheet.amountRow}};
  KeepWithParent(SizeIn(d.raiseAmountText->gameObject(), lying({{{}, RAISE_AMOUNT_AT}, RAISE_AMOUNT}, amountOnTouch),
                        rows.Amount(), wide({{{}, WIDE_AMOUNT_AT}, WIDE_AMOUNT}, amountOnTouch)));

  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  Engine::SpritePtr gold = Engine::Resources::LoadSprite(AssetNames::BUTTON_GOLD);
  std::vector<LayoutKit::CaptionedButton> made;
  const std::array<InRow, 3> lyingLastRow = LastRowByCaptions(&RaiseControl::landscape, &RaiseControl::landscapeWidth);
  const std::array<InRow, 3> wideLastRow = LastRowByCaptions(&RaiseControl::wide, &RaiseControl::wideWidth);
  for (const RaiseControl& control : RAISE_CONTROLS) {
    const bool inLastRow = made.size() >= LAST_ROW;
    const InRow lyingDown =
        inLastRow ? lyingLastRow[made.size() - LAST_ROW] : InRow{control.landscape, control.landscapeWidth};
    const InRow wideInRow = inLastRow ? wideLastRow[made.size() - LAST_ROW] : InRow{control.wide, control.wideWidth};
    const Vector2 small{lyingDown.width, RAISE_BUTTON_HEIGHT}, thumb{control.portraitWidth, rows.thumb};
    const Vector2 upright{control.portrait.x, control.portrait.y < 0 ? rows.Upper() : rows.Lower()};
    const auto [onTouchAt, onTouch] = sheet.Control(made.size());
    auto handler = control.handler;
    auto button = kit.Button(
        control.name, p, {}, small, control.gold ? gold : plain, [&d, handler] { (d.*handler)(); }, TypeScale::Least(),
        control.gold ? Color::White() : LayoutKit::SLATE);
    const Vector2 wideSize{wideInRow.width, LayoutKit::THUMB};
    KeepWithParent(SizeIn(button.button->gameObject(), lying({{{}, lyingDown.at}, small}, {{{}, onTouchAt}, onTouch}),
                          {{{}, upright}, thumb}, wide({{{}, wideInRow.at}, wideSize}, {{{}, onTouchAt}, onTouch})));
    KeepWithParent(
        SizeIn(button.caption->gameObject(), lying({{}, small - CAPTION_MARGIN}, {{}, onTouch - CAPTION_MARGIN}),
               {{}, thumb - CAPTION_MARGIN}, wide({{}, wideSize - CAPTION_MARGIN}, {{}, onTouch - CAPTION_MARGIN})));
    // Upright, four buttons abreast: a long caption shrinks to fit its button there.
    button.caption->fit.minSize = TypeScale::FINE;
    made.push_back(button);
  }
  d.decreasePotButton = made[0].button, d.decreaseBlindButtonText = made[0].caption;
  d.increasePotButton = made[1].button, d.increaseBlindButtonText = made[1].caption;
  d.halfPotButton = made[2].button, d.halfPotButtonText = made[2].caption;
  d.fullPotButton = made[3].button, d.fullPotButtonText = made[3].caption;
  d.allInButton = made[4].button, d.allInButtonText = made[4].caption;
  d.cancelButton = made[5].button, d.cancelButtonText = made[5].caption;
  d.okButton = made[6].button, d.okButtonText = made[6].caption;
}

// An example hand for each category, best first, as sheet images "Cards_N":
// spades 0-12, diamonds 13-25, hearts 26-38, clubs 39-51, each ace to king.
constexpr int EXAMPLE_HANDS[10][5] = {
    {0, 12, 11, 10, 9},    // royal flush in spades
    {34, 33, 32, 31, 30},  // nine-high straight flush in hearts
    {50, 24, 37, 11, 16},  // four queens
    {10, 36, 23, 46, 7},   // jacks full of eights
    {13, 23, 21, 18, 15},  // diamond flush
    {48, 21, 7, 32, 44},   // ten-high straight
    {6, 32, 19, 51, 1},    // three sevens
    {38, 51, 4, 17, 34},   // kings and fives
    {39, 26, 9, 18, 41},   // a pair of aces
    {0, 23, 46, 30, 14},   // ace high
};

// On a tablet the view draws nearer: lying down, the ten rows fill the height under the top row;
// upright, the names and the cards fill the width.
void FillTheScreen(Engine::Camera& camera) {
  constexpr float ROWS_HEIGHT = 8.4f, HALF_WIDTH = 5.4f;  // in table units, with a margin
  const float shortSide = std::min(Engine::Screen::Width(), Engine::Screen::Height());
  camera.orthographicSize = ROWS_HEIGHT * Engine::Screen::SHORT_SIDE / (2 * (shortSide - 2 * TopRowBottom()));
  camera.uprightOrthographicSize = HALF_WIDTH * Engine::Screen::SHORT_SIDE / shortSide;
}

void AddExampleCards(LayoutKit& kit, GameObject& view, int line, float z) {
  for (int c = 0; c < 5; ++c) {
    kit.FlatSprite("Example", &view, Engine::Resources::LoadSprite(PokerDeck::FacePath(EXAMPLE_HANDS[line][c])),
                   {0.52f, 0.73f}, {1.2f + static_cast<float>(c) * 0.58f, 0.05f, z}, 1);
  }
}

// The ten hand categories on their own part of the table, seen by their own camera.
GameObject& BuildHandRankingsView(LayoutKit& kit) {
  Engine::Camera& camera = kit.TableCamera("HandRankingsCamera", {RANKINGS_VIEW_X, 10, 0}, false, 1);
  // Upright, the screen is only as wide as it is high lying down: the view widens to keep the labels on it.
  camera.uprightOrthographicSize = RANKINGS_UPRIGHT_VIEW_SIZE;
  if (FormFactor::IsTablet()) FillTheScreen(camera);
  camera.backgroundColor = Color::FromBytes(10, 34, 22);
  GameObject& view = kit.Empty("HandRankingsView", nullptr, {RANKINGS_VIEW_X, 0, 0});
  // The names read at 12 CSS px as this view's camera shows them.
  const float pointsPerUnit = camera.PointsPerUnit();
  const float labelSize = TypeScale::ReadableOnAnyScreen(RANK_LABEL * pointsPerUnit) / pointsPerUnit;
  auto& rankings = view.AddComponent<HelpHandRankings>();
  Engine::WorldText** labels[] = {&rankings.royalFlushText,   &rankings.straightFlushText, &rankings.fourOfAKindText,
                                  &rankings.fullHouseText,    &rankings.flushText,         &rankings.straightText,
                                  &rankings.threeOfAKindText, &rankings.twoPairText,       &rankings.pairText,
                                  &rankings.highCardText};
  for (int i = 0; i < 10; ++i) {
    float z = 3.6f - static_cast<float>(i) * 0.8f;
    Engine::WorldText& label = kit.TableLabel("Rank" + std::to_string(i + 1), &view, {-5.2f, 0.1f, z}, labelSize,
                                              Color::FromBytes(245, 240, 225), true);
    label.align = Engine::TextAlign::Left;
    *labels[i] = &label;
    AddExampleCards(kit, view, i, z);
  }
  return camera.gameObject();
}

// Where each seat's bet of the round lies on the felt, in screen points: toward the board.
// In front of each seat, the top seats' clear of the peek prices that rise over the board.
constexpr Vector2 BET_PLACES[] = {{470, 232}, {300, 292}, {780, 500}, {980, 292}, {810, 232}};
// Upright, beside the top seats' cards toward the middle (each in the middle of its half of the
// room between their cards, where the longest abbreviated amounts, "10 млрд ₽", pass each other),
// under the left seat's cards, over the right seat's cards and beside the player's label: each
// kept with its seat on the felt, clear of the deck, the plates and the cards.
const Engine::Anchored PORTRAIT_BET_PLACES[] = {{{0.5f, 0}, {-68, 400}},
                                                {{0.5f, 0.35f}, {-90, 90}},
                                                {{0.5f, 1}, {140, -540}},
                                                {{0.5f, 0.4125f}, {80, -135}},
                                                {{0.5f, 0}, {68, 400}}};
// On a wide screen, the player's bet goes right with the seat, but less far and a little higher:
// clear of the right seat's dealer button and of the player's label.
constexpr Vector2 WIDE_PLAYER_BET_SHIFT{50, -20};
constexpr Vector2 PHONE_RIGHT_BET_UPRIGHT{20, 0};
constexpr float BET_TEXT_WIDTH = 2.0f;  // table units: clear of the pot and the next stack
// On a phone the top seats' bets, raised to read, keep within the room between them upright.
constexpr float TOP_BETS_APART_UPRIGHT = 1.6f;
constexpr float TABLE_TEXT = TypeScale::FINE / LayoutKit::POINTS_PER_UNIT + 0.01f;
constexpr float IN_PLAY_WIDTH = 3.4f;  // between the top seats' cards
const Color STAKE_COLOR = Color::FromBytes(255, 223, 120);

void BuildStakes(LayoutKit& kit, HoldemPokerDealer& dealer, GameObject& owner, GameObject& overlays, const BetRow& row,
                 const TableParts& parts) {
  auto& stakes = owner.AddComponent<StakesDisplay>();
  stakes.dealer = &dealer;
  Engine::SpritePtr chips = Engine::Resources::LoadSprite(AssetNames::CHIP_STACK);
  const float tableText = TableParts::SeatLabel(TABLE_TEXT);
  // Raised to read, the player's bet rises clear of the player's action label, which grows too.
  const float grown = (tableText - TABLE_TEXT) * LayoutKit::POINTS_PER_UNIT;
  const Vector2 widePlayerBet = WIDE_PLAYER_BET_SHIFT - Vector2{0, grown};
  for (std::size_t seat = 0; seat < stakes.betStacks.size(); ++seat) {
    GameObject& stack = kit.Empty("BetStack" + std::to_string(seat));
    // The side seats' bets rise as far lying down, clear of their action labels, and the top
    // seats' go toward the middle by as much as their wallets' plates widen; upright on a
    // phone the right seat's stands further right, clear of a message over the left seat's cards.
    const bool sideSeat = seat == 1 || seat == 3, topSeat = seat == 0 || seat == 4;
    const float inward = seat == 0 ? TableParts::PlateGrowthAcross() : -TableParts::PlateGrowthAcross();
    const Vector2 lying = BET_PLACES[seat] + parts.BetShift(static_cast<int>(seat)) +
                          Vector2{topSeat ? inward : 0, sideSeat ? -grown : 0};
    Engine::Anchored upright =
        FormFactor::IsTablet() ? UprightTabletTable::Bet(static_cast<int>(seat)) : PORTRAIT_BET_PLACES[seat];
    if (seat == 3 && FormFactor::IsPhone()) upright.offset = upright.offset + PHONE_RIGHT_BET_UPRIGHT;
    if (sideSeat) upright = TableParts::FromItsSide(upright);
    TableParts::PlaceOnTable(stack, lying, upright, 0,
                             seat == HoldemPokerDealer::MAIN_SEAT_2 ? widePlayerBet : Vector2{});
    kit.FlatSprite("Chips", &stack, chips, {0.38f, 0.38f}, {0, 0.02f, 0}, 1);
    stakes.betTexts[seat] = &kit.TableLabel("BetText", &stack, {0, 0.1f, -0.36f}, tableText, STAKE_COLOR, true);
    stakes.betTexts[seat]->maxWidth = topSeat && FormFactor::IsPhone() ? TOP_BETS_APART_UPRIGHT : BET_TEXT_WIDTH;
    stakes.betTexts[seat]->fit = LayoutKit::AmountFit(TABLE_TEXT);
    stack.SetActive(false);
    stakes.betStacks[seat] = &stack;
  }
  stakes.inPlayText = &kit.TableLabel("InPlayText", nullptr, {}, tableText, Color::FromBytes(245, 240, 225), true);
  stakes.inPlayText->maxWidth = IN_PLAY_WIDTH;
  stakes.inPlayText->fit = LayoutKit::AmountFit(TABLE_TEXT);
  TableParts::PlaceOnTable(stakes.inPlayText->gameObject(), {640, 184},
                           FormFactor::IsTablet() ? UprightTabletTable::InPlay() : TableParts::NearBoard({640, 184}),
                           0.1f);
  // Call tells on the button what a press puts in: its caption on the upper line, the amount under it.
  const float spread = row.height / (LayoutKit::THUMB + 2);
  const float amount = TypeScale::Least();
  dealer.callButtonText->size = {
      row.width - 16, std::max(CALL_CAPTION_HEIGHT, TypeScale::RowHeight(dealer.callButtonText->style.size))};
  dealer.callButtonText->gameObject().transform().localPosition = {0, CALL_CAPTION_Y * spread, 0};
  stakes.callAmountText = &kit.Text("CallAmountText", &dealer.callButton->gameObject(), {0, CALL_AMOUNT_Y * spread},
                                    {row.width - 8, std::max(CALL_AMOUNT_HEIGHT, TypeScale::RowHeight(amount))},
                                    {amount, false, STAKE_COLOR, Engine::TextAlign::Center});
  // A long amount shrinks toward the desktop's least size before it abbreviates, in the room four
  // buttons abreast leave an upright phone.
  stakes.callAmountText->fit = LayoutKit::AmountFit(TypeScale::FINE);
  stakes.callAmountText->raycastTarget = false;
  // Under the top buttons upright, clear of History.
  stakes.handText =
      &kit.Text("HandText", &overlays, {}, {500, 34},
                {TypeScale::Readable(HAND_TEXT), true, Color::FromBytes(245, 240, 225), Engine::TextAlign::Center});
  ScreenArrangement::Place(stakes.handText->gameObject(), {{0.5f, 0}, {0, 36}},
                           {{0.5f, 0}, {0, (TopRowBottom() + HandTextBottom()) / 2}});
  stakes.raiseTotalText =
      &kit.Text("RaiseTotalText", dealer.raisePanel, {}, RAISE_TOTAL,
                {TypeScale::Least(), true, Color::FromBytes(245, 240, 225), Engine::TextAlign::Center});
  stakes.raiseTotalText->fit = LayoutKit::AmountFit(TypeScale::Least());
  const Sized desktopTotal{{{}, RAISE_TOTAL_AT}, RAISE_TOTAL}, wideTotal{{{}, WIDE_TOTAL_AT}, WIDE_TOTAL};
  const TouchRaiseSheet sheet;
  const Sized touchTotal{{{}, {0, sheet.TotalY()}}, {sheet.TotalWidth(), sheet.textRow}};
  const bool touch = !FormFactor::IsDesktop();
  KeepWithParent(SizeIn(stakes.raiseTotalText->gameObject(), touch ? touchTotal : desktopTotal,
                        RaiseSheetRows{}.Total(), touch ? touchTotal : wideTotal));
  stakes.raiseTotalText->raycastTarget = false;  // a tap near the amount buttons still reaches them
}

// The result of each pot: lying down, in the bottom left corner, which nothing else uses at a
// showdown, standing on its bottom edge and as wide as the room beside the player's seat;
// upright, across the table under the board. Either way the board and every seat's cards stay in view.
ResultBanner& BuildResultBanner(LayoutKit& kit, GameObject& overlays) {
  constexpr std::size_t ROWS = 8;  // a split between three, in Spanish
  constexpr float LEFT_MARGIN = 8, BOTTOM_MARGIN = 10;
  const float least = TypeScale::ReadableOnAnyScreen(ResultBanner::SMALLEST_LINE_SIZE);
  const float rowHeight =
      std::max(ResultBanner::ROW_HEIGHT, TypeScale::RowHeight(TypeScale::Readable(ResultBanner::LINE_SIZE)));
  GameObject& root = kit.Empty("ResultBanner", &overlays);
  ScreenArrangement::Place(
      root, {{0, 1}, {LEFT_MARGIN, -(2 * ResultBanner::PADDING + ROWS * rowHeight) - BOTTOM_MARGIN}},
      FormFactor::IsTablet() ? UprightTabletTable::ResultBanner() : TableParts::NearBoard({640, 400}));
  auto& banner = root.AddComponent<ResultBanner>();
  banner.leastSize = least, banner.rowHeight = rowHeight;
  banner.uprightWidth = 704;
  // Clear of the player's plate, which stands 184 points left of the middle, and of the left seat above.
  banner.lyingDownWidth = [] { return Engine::Screen::Width() / 2 - 184 - LEFT_MARGIN; };
  banner.lyingDownRows = 6;
  banner.plate = &kit.Panel("ResultPlate", &root, {}, {banner.uprightWidth, rowHeight},
                            Engine::Resources::LoadSprite(AssetNames::PANEL));
  banner.plate->raycastTarget = false;  // a peek at the cards below still reaches them
  for (std::size_t i = 0; i < ROWS; ++i) {
    Engine::UIText& row = kit.Text("ResultLine" + std::to_string(i), &root, {}, {},
                                   {ResultBanner::LINE_SIZE, true, Color::White(), Engine::TextAlign::Center});
    row.fit = LayoutKit::AmountFit(TypeScale::Least());
    banner.rowTexts.push_back(&row);
  }
  return banner;
}

// Asked when Back is pressed during a hand: leave it, or stay at the table.
void BuildLeaveHandQuestion(LayoutKit& kit, HoldemPokerDealer& d) {
  const float caption = TypeScale::Readable(24);
  const Vector2 BUTTON{CaptionedWidth(200, 24, caption), LayoutKit::Thumb()};
  const float question = TypeScale::Readable(26), note = TypeScale::Least();
  // The panel widens with its words, within an upright screen's width.
  const float width = std::min(CaptionedWidth(560, TypeScale::FINE, note), 700.f), textWidth = width - 40;
  const float buttonX = std::max(115.f, BUTTON.x / 2 + 15);
  Engine::UIImage& panel =
      kit.Panel("LeaveHandPanel", nullptr, {640, 400}, {width, 220}, Engine::Resources::LoadSprite(AssetNames::PANEL));
  GameObject* p = &panel.gameObject();
  // Over the board, under the pot's amount; upright, under the pot and over the player's label.
  ScreenArrangement::Place(*p, Engine::Anchored::Centered({0, 40}), Engine::Anchored::Centered({0, 160}));
  d.leaveHandPanel = p;
  d.leaveHandQuestionText =
      &kit.Text("LeaveHandQuestionText", p, {0, -70}, {textWidth, std::max(36.f, TypeScale::RowHeight(question))},
                {question, true, STAKE_COLOR, Engine::TextAlign::Center});
  d.leaveHandNoteText =
      &kit.Text("LeaveHandNoteText", p, {0, -32}, {textWidth, std::max(30.f, TypeScale::RowHeight(note))},
                {note, true, Color::FromBytes(245, 240, 225), Engine::TextAlign::Center});
  d.stayButtonText =
      kit.Button(
             "StayButton", p, {-buttonX, 48}, BUTTON, Engine::Resources::LoadSprite(AssetNames::BUTTON_GREEN),
             [&d] { d.OnStayClicked(); }, caption)
          .caption;
  d.leaveButtonText =
      kit.Button(
             "LeaveButton", p, {buttonX, 48}, BUTTON, Engine::Resources::LoadSprite(AssetNames::BUTTON_RED),
             [&d] { d.OnLeaveHandClicked(); }, caption)
          .caption;
}

// Beside the left computer player's cards, pointing at them, under the board; upright, across the
// table under the board, or on a tablet, whose upright screen is shorter, under the player's seat.
PeekHint& BuildPeekHint(LayoutKit& kit, GameObject& overlays, const BetRow& row) {
  // The hint and its price read on a small screen: the plate grows to hold their two rows, and on
  // a phone lying down widens to hold the hint's words and its price at its longest, abbreviated.
  const float words = TypeScale::Least(), arrowSize = TypeScale::Readable(22);
  const float line = std::max(30.f, TypeScale::RowHeight(words));
  const std::string longestPrice = LocalizedStrings::Format(
      LocalizedStrings::PEEK_HINT_PRICE(), Engine::CurrencyFormat::Abbreviate(Engine::CurrencyFormat::Format(
                                               Engine::Money(Quellory::Configuration::Settings::MAX_WALLET_AMOUNT))));
  const float hintWidth = std::max(Engine::Graphics::MeasureText(LocalizedStrings::PEEK_HINT(), words, true).x,
                                   Engine::Graphics::MeasureText(longestPrice, words, true).x);
  const Vector2 ARROW{std::max(26.f, arrowSize * 1.15f), std::max(36.f, TypeScale::RowHeight(arrowSize))};
  // The texts stand right of the arrow.
  const float leftRoom = ARROW.x + 18, rightRoom = 16, height = std::max(72.f, 2 * line + 12);
  // On a phone lying down it stays between the dealer buttons beside the side seats.
  constexpr float LYING_DOWN = 450, BETWEEN_THE_SIDE_BUTTONS = 556;
  const float lyingWidth = FormFactor::IsPhone()
                               ? std::clamp(hintWidth + leftRoom + rightRoom, LYING_DOWN, BETWEEN_THE_SIDE_BUTTONS)
                               : LYING_DOWN;
  const Vector2 PLATE{lyingWidth, height};
  const Vector2 UPRIGHT_PLATE{700, height};
  const float textX = (leftRoom - rightRoom) / 2, textWidth = std::min(PLATE.x, UPRIGHT_PLATE.x) - leftRoom - rightRoom;
  Engine::UIImage& plate =
      kit.Panel("PeekHint", &overlays, {}, PLATE, Engine::Resources::LoadSprite(AssetNames::PANEL));
  SizeIn(plate.gameObject(), {Engine::Anchored::Centered({0, 86}), PLATE},
         {FormFactor::IsTablet() ? UprightTabletTable::PeekHint(row.Top()) : TableParts::NearBoard({640, 445}),
          UPRIGHT_PLATE});
  plate.raycastTarget = false;  // the cards it points at stay in reach
  auto& hint = plate.gameObject().AddComponent<PeekHint>();
  const Color light = Color::FromBytes(245, 240, 225);
  Engine::UIText& arrow = kit.Text("PeekHintArrow", &plate.gameObject(), {}, ARROW,
                                   {arrowSize, true, STAKE_COLOR, Engine::TextAlign::Center});
  const float arrowX = ARROW.x / 2 + 9;
  KeepWithParent(ScreenArrangement::Place(arrow.gameObject(), {{}, {-PLATE.x / 2 + arrowX, 0}},
                                          {{}, {-UPRIGHT_PLATE.x / 2 + arrowX, 0}}));
  arrow.text = "\u25C0";
  hint.hintText = &kit.Text("PeekHintText", &plate.gameObject(), {textX, -line / 2}, {textWidth, line - 2},
                            {words, true, light, Engine::TextAlign::Center});
  hint.priceText = &kit.Text("PeekHintPriceText", &plate.gameObject(), {textX, line / 2}, {textWidth, line - 2},
                             {words, true, STAKE_COLOR, Engine::TextAlign::Center});
  // Where the room is short of a long wording, it shrinks toward the desktop's least size.
  hint.hintText->fit.minSize = TypeScale::FINE;
  hint.priceText->fit = LayoutKit::AmountFit(TypeScale::FINE);
  // Upright on a phone the texts keep clear of the dealer button left of the player's portrait,
  // which the plate's left end reaches.
  constexpr float CLEAR_OF_THE_PLAYERS_BUTTON = 145;
  const float uprightLeft = -UPRIGHT_PLATE.x / 2 + std::max(leftRoom, CLEAR_OF_THE_PLAYERS_BUTTON);
  const float uprightWidth = UPRIGHT_PLATE.x / 2 - rightRoom - uprightLeft;
  for (Engine::UIText* text : {hint.hintText, hint.priceText}) {
    const Sized lying{{{}, {textX, text->gameObject().transform().localPosition.y}}, text->size};
    const Sized upright{{{}, {uprightLeft + uprightWidth / 2, lying.at.offset.y}}, {uprightWidth, text->size.y}};
    KeepWithParent(SizeIn(text->gameObject(), lying, FormFactor::IsPhone() ? upright : lying));
  }
  arrow.raycastTarget = hint.hintText->raycastTarget = hint.priceText->raycastTarget = false;
  return hint;
}

// A small dark cap on a corner of a button that names the button's key, astride its edge so that it
// never meets the caption: the edge toward the middle of the screen, the corner toward the nearer
// side. It keeps to the corner as the button changes size.
void AddKeyCap(LayoutKit& kit, KeyboardShortcuts& keys, const Engine::UIButton& button, const std::string& name) {
  GameObject& object = button.gameObject();
  const Vector2 buttonSize = object.GetComponent<Engine::UIImage>()->size;
  const auto* sized = object.GetComponent<Engine::Arrangement>();
  const Vector2 landscapeSize = sized && sized->landscapeSize ? *sized->landscapeSize : buttonSize;
  const Vector2 portraitSize = sized && sized->portraitSize ? *sized->portraitSize : buttonSize;
  const float letters = TypeScale::Least();
  const float grow = letters / TypeScale::FINE;
  const float width = name.size() == 1 ? 30.0f : 16.0f + 12.0f * static_cast<float>(name.size());
  const Vector2 size{width * grow, 30 * grow};
  const Engine::Vector3 at = object.transform().Position();
  const float side = at.x < ScreenArrangement::REFERENCE.x / 2 ? -1.f : 1.f;
  const float edge = at.y < ScreenArrangement::REFERENCE.y / 2 ? 1.f : -1.f;
  const auto corner = [&](Vector2 of) {
    return Engine::Anchored{{}, {side * ((of.x - size.x) / 2 - 6), edge * of.y / 2}};
  };
  Engine::UIImage& cap = kit.Panel("KeyCap", &object, {}, size, nullptr, Color{0.06f, 0.08f, 0.12f, 0.85f});
  Engine::Arrangement& capPlace =
      ScreenArrangement::Place(cap.gameObject(), corner(landscapeSize), corner(portraitSize));
  if (sized && sized->wideSize) capPlace.wide = corner(*sized->wideSize);
  KeepWithParent(capPlace);
  cap.raycastTarget = false;
  cap.fillWithoutSprite = true;
  Engine::UIText& text = kit.Text("KeyCapText", &cap.gameObject(), {0, 0}, size,
                                  {letters, true, Color::FromBytes(236, 236, 228), Engine::TextAlign::Center});
  text.raycastTarget = false;
  text.text = name;
  keys.AddKeyCap(cap.gameObject());
}

// The desktop keys: each presses the button a tap would, and only while a tap could.
void BuildKeyboardShortcuts(LayoutKit& kit, HoldemPokerDealer& d) {
  Engine::UIButton& rankings = *d.handRankingsButton;
  Engine::UIButton& back = *d.backButton;
  using Engine::Key;
  auto& keys = kit.Empty("KeyboardShortcuts").AddComponent<KeyboardShortcuts>();
  keys.Bind(Key::C, {d.checkButton});
  keys.Bind(Key::C, {d.callButton});
  keys.Bind(Key::F, {d.foldButton});
  keys.Bind(Key::R, {d.raiseButton});
  // All in chooses the whole wallet on the raise panel, opening it if need be; Enter bets it.
  keys.Bind(Key::A, {d.allInButton});
  keys.Bind(Key::A, {d.raiseButton, d.allInButton});
  for (Key more : {Key::Up, Key::Right, Key::Plus}) keys.Bind(more, {d.increasePotButton});
  for (Key less : {Key::Down, Key::Left, Key::Minus}) keys.Bind(less, {d.decreasePotButton});
  keys.Bind(Key::Enter, {d.okButton});
  keys.Bind(Key::Escape, {d.cancelButton});
  keys.Bind(Key::Escape, {&back});
  keys.Bind(Key::Space, {d.nextRoundButton});
  keys.Bind(Key::H, {&rankings});

  const std::string esc = "Esc";
  const std::pair<const Engine::UIButton*, std::string> caps[] = {{d.checkButton, "C"},
                                                                  {d.callButton, "C"},
                                                                  {d.foldButton, "F"},
                                                                  {d.raiseButton, "R"},
                                                                  {d.allInButton, "A"},
                                                                  {d.increasePotButton, "+"},
                                                                  {d.decreasePotButton, "-"},
                                                                  {d.okButton, LocalizedStrings::KEY_ENTER()},
                                                                  {d.cancelButton, esc},
                                                                  {&back, esc},
                                                                  {d.nextRoundButton, LocalizedStrings::KEY_SPACE()},
                                                                  {&rankings, "H"}};
  for (const auto& [button, name] : caps) AddKeyCap(kit, keys, *button, name);
}

// The hand history's button beside Back, and its sheet sliding in from the left edge: lying down
// over the left seats, upright over the top of the table; as wide either way, so its rows stay.
void BuildHandHistory(LayoutKit& kit, HoldemPokerDealer& dealer, GameObject& overlays) {
  constexpr Vector2 SHEET{620, 600};
  constexpr float MARGIN = 8;
  const float lineSize = TypeScale::Readable(HandHistoryPanel::LINE_SIZE);
  const float rowHeight = TypeScale::RowHeight(lineSize);
  const float BUTTON = LayoutKit::Thumb();
  // The rows begin under the title, and under the close button as it grows to a thumb.
  const float ROWS_TOP = -SHEET.y / 2 + 82 + (BUTTON - LayoutKit::THUMB);
  const float PAGE_ROW = SHEET.y / 2 - 22 - BUTTON / 2;
  // As many rows as fit between the title and the page buttons.
  const auto ROWS = static_cast<std::size_t>((PAGE_ROW - BUTTON / 2 - ROWS_TOP) / rowHeight);
  GameObject& root = kit.Empty("HandHistoryPanel", &overlays);
  auto& panel = root.AddComponent<HandHistoryPanel>();
  panel.history = &dealer.handHistory;
  panel.lineSize = lineSize;
  Engine::SpritePtr plain = Engine::Resources::LoadSprite(AssetNames::BUTTON);
  const float caption = TypeScale::Readable(24);
  const float openWidth = CaptionedWidth(160, 24, caption);
  auto open = kit.Button(
      "HandHistoryButton", &root, {HISTORY_LEFT + openWidth / 2, TopRowY()}, {openWidth, TopRowHeight()}, plain,
      [&panel] { panel.OnHistoryClicked(); }, caption, LayoutKit::SLATE);
  panel.historyButtonText = open.caption;

  Engine::UIImage& sheet =
      kit.Panel("HandHistorySheet", &root, {}, SHEET, Engine::Resources::LoadSprite(AssetNames::PANEL));
  ScreenArrangement::Place(sheet.gameObject(), {{0, 0.5f}, {MARGIN + SHEET.x / 2, 24}},
                           {{0, 0}, {MARGIN + SHEET.x / 2, HandTextBottom() + 1 + SHEET.y / 2}});
  panel.sheet = &sheet.gameObject();
  panel.shownFromSafeLeft = MARGIN + SHEET.x / 2;
  panel.hiddenX = -SHEET.x / 2;
  panel.titleText = &kit.Text("HandHistoryTitle", panel.sheet, {-40, -SHEET.y / 2 + 44}, {440, 34},
                              {TypeScale::Readable(24), true, STAKE_COLOR, Engine::TextAlign::Center});
  kit.Button(
         "HandHistoryCloseButton", panel.sheet, {SHEET.x / 2 - 18 - BUTTON / 2, -SHEET.y / 2 + 18 + BUTTON / 2},
         {BUTTON, BUTTON}, plain, [&panel] { panel.OnHistoryClicked(); }, TypeScale::Readable(26), LayoutKit::SLATE)
      .caption->text = "\u00D7";
  for (std::size_t i = 0; i < ROWS; ++i) {
    Engine::UIText& row = kit.Text(
        "HandHistoryLine" + std::to_string(i), panel.sheet, {0, ROWS_TOP + rowHeight * (static_cast<float>(i) + 0.5f)},
        {SHEET.x - 48, rowHeight}, {lineSize, false, Color::White(), Engine::TextAlign::Left});
    row.fit = LayoutKit::AmountFit(TypeScale::Least());
    panel.lineTexts.push_back(&row);
  }
  auto previous = kit.Button(
      "HandHistoryPreviousPage", panel.sheet, {-190, PAGE_ROW}, {140, BUTTON}, plain,
      [&panel] { panel.OnPreviousPageClicked(); }, TypeScale::Readable(24), LayoutKit::SLATE);
  auto next = kit.Button(
      "HandHistoryNextPage", panel.sheet, {190, PAGE_ROW}, {140, BUTTON}, plain,
      [&panel] { panel.OnNextPageClicked(); }, TypeScale::Readable(24), LayoutKit::SLATE);
  previous.caption->text = "\u25C0";
  next.caption->text = "\u25B6";
  panel.previousPageButton = previous.button, panel.nextPageButton = next.button;
  panel.pageText = &kit.Text("HandHistoryPageText", panel.sheet, {0, PAGE_ROW}, {180, 34},
                             {TypeScale::Least(), true, Color::FromBytes(245, 240, 225), Engine::TextAlign::Center});
}

// A light under each seat's portrait, wide enough to ring it while it stands grown for its turn,
// under the seat's plate and cards so that nothing it lights is hidden.
constexpr float TURN_LIGHT_SIZE = 2.6f;

TurnLight& BuildTurnLight(LayoutKit& kit, HoldemPokerDealer& dealer, GameObject& owner) {
  auto& light = owner.AddComponent<TurnLight>();
  Engine::SpritePtr glow = Engine::Resources::LoadSprite(AssetNames::TURN_GLOW);
  for (std::size_t seat = 0; seat < light.lights.size(); ++seat)
    light.lights[seat] = &kit.FlatSprite("TurnLight", &dealer.seats[seat]->gameObject(), glow,
                                         {TURN_LIGHT_SIZE, TURN_LIGHT_SIZE}, {0, 0.015f, 0}, -1);
  return light;
}

}  // namespace

void HoldemPokerScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  TableParts parts(kit, TableGrowth::LyingDown());
  Engine::Camera& camera = kit.TableCamera("MainCamera", {0, 10, 0}, true, 0);

  parts.Felt();
  GameObject& dealerObject = kit.Empty(HoldemPokerDealer::TYPE_NAME);
  dealerObject.AddComponent<Engine::AudioSource>();
  GamePace& pace = dealerObject.AddComponent<GamePace>();
  auto& dealer = dealerObject.AddComponent<HoldemPokerDealer>();
  dealer.gamePace = &pace;
  dealer.mainCamera = &camera.gameObject();
  dealer.seats = parts.Seats();
  dealer.communityCards = &parts.Board<CommunityCardPlace>();
  dealer.pokerDeck = &parts.Deck<Card>();
  dealer.playerFactory = &parts.Factory();
  dealer.dealButton = &parts.DealButton();
  dealer.potText = &parts.PotLabel();
  dealer.floatingTextTemplate = &parts.FloatingTextTemplate();
  dealer.moneyWonTemplate = &parts.MoneyTextTemplate();
  dealer.turnLight = &BuildTurnLight(kit, dealer, dealerObject);
  LoadSounds(dealer);
  const BetRow betRow;
  BuildCommandPanels(kit, dealer, betRow);
  BuildRaisePanel(kit, dealer, betRow);
  dealer.tableOverlaysPanel = &kit.Empty("TableOverlaysPanel");
  BuildStakes(kit, dealer, dealerObject, *dealer.tableOverlaysPanel, betRow, parts);
  dealer.resultBanner = &BuildResultBanner(kit, *dealer.tableOverlaysPanel);
  dealerObject.GetComponent<StakesDisplay>()->resultBanner = dealer.resultBanner;
  BuildLeaveHandQuestion(kit, dealer);
  dealer.peekHint = &BuildPeekHint(kit, *dealer.tableOverlaysPanel, betRow);
  BuildHandHistory(kit, dealer, *dealer.tableOverlaysPanel);
  dealer.handRankingsCamera = &BuildHandRankingsView(kit);
  BuildKeyboardShortcuts(kit, dealer);
  // Beside the table, clear of every seat, the board and the controls, so the hand the bots play
  // stays in view and in reach: lying down in the corner left of the player's seat, upright between
  // the player's seat and the betting buttons.
  // Lying down it keeps clear of the player's plate as the plate grows.
  const Engine::Anchored offerLying{OUT_OF_CHIPS_LANDSCAPE.anchor,
                                    OUT_OF_CHIPS_LANDSCAPE.offset - Vector2{TableParts::PlateGrowthAcross(), 0}};
  OutOfChipsOffer::Build(kit, offerLying, {{0.5f, 1}, {0, -betRow.Top() - OUT_OF_CHIPS_OVER_THE_ROW}}).dealer = &dealer;
  StorageNoticeLayout::OnTable(kit);
}

}  // namespace Brimvale
