#include "layouts/TableParts.h"

#include <algorithm>
#include <utility>

#include "assets/AssetNames.h"
#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "cards/PokerDeck.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "layouts/FormFactor.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/TableGrowth.h"
#include "layouts/UprightTabletTable.h"
#include "players/PlayerFactory.h"
#include "presentation/Floating.h"
#include "presentation/MoveTowards.h"
#include "presentation/MoveTowardsMoneyText.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr Vector2 CARD_SIZE{1.0f, 1.4f};
constexpr float AVATAR_SIZE = 1.3f;
constexpr float BOARD_Y = 345;
constexpr float BOARD_SPACING = 80;
constexpr int BLANK_CARD_IMAGE = 54;  // the sheet's empty card, outlining a place still to be dealt
// Seat labels keep their height, the least that reads on a phone, and abbreviate their amounts
// instead: the wallet stays on its plate and the action label within the seat's width.
constexpr float LABEL_SIZE = 0.3f, LABEL_FLOOR = 0.3f;
constexpr Vector2 PLATE_SIZE{2.5f, 0.55f};
constexpr float WALLET_WIDTH = 2.3f;
constexpr float ACTION_WIDTH = 4.0f;
constexpr float ACTION_FLOOR = 0.3f;
constexpr float POT_WIDTH = 5.0f, POT_SIZE = 0.36f;
// A peek's message appears at the top edge of the card or place touched and sinks to its middle
// in its 1.5 seconds, so that it never leaves the card's height: clear of the seat's labels above
// (the action label sits high enough for that) and below, and of the screen's edges.
constexpr float ACTION_Z = 1.1f;
constexpr float FLOATING_SIZE = 0.3f, FLOATING_WIDTH = 2.6f;
constexpr Vector3 FLOATING_VELOCITY{0, 0, -0.45f};
const Color LABEL_COLOR = Color::FromBytes(245, 240, 225);
const Color ACTION_COLOR = Color::FromBytes(255, 214, 102);
const Color MONEY_COLOR = Color::FromBytes(255, 223, 120);

void FitAmounts(Engine::WorldText& label, float maxWidth, float floor = LABEL_FLOOR) {
  label.maxWidth = maxWidth;
  label.fit = LayoutKit::AmountFit(floor);
}

// Which way a seat's cards lie from its avatar: toward the middle of the table.
float CardSide(int seatIndex) { return seatIndex == 3 || seatIndex == 4 ? -1.f : 1.f; }

// Upright, the bots sit in pairs along the top and the sides; the player sits above the betting
// buttons, within reach of the thumb, and the board lies between. The top seats hold their cards
// under their own portraits, the deck between them; the side seats toward the middle, apart in
// height, so that their cards never line up with each other's and their floating messages never
// meet. The top seats leave room under the top buttons for the hand's number; the player leaves
// room under the board for a pot's result.
using Engine::Anchored;
const std::array<Anchored, 5> PORTRAIT_SEATS{{{{0.5f, 0}, {-210, 230}},
                                              {{0.5f, 0.35f}, {-210, 0}},
                                              {{0.5f, 1}, {-120, -430}},
                                              {{0.5f, 0.4125f}, {210, 0}},
                                              {{0.5f, 0}, {210, 230}}}};
// From a top seat upright, in points: its two cards side by side under its plate.
constexpr Vector2 UPRIGHT_TOP_POCKETS[] = {{-38, 142}, {38, 142}};
bool IsTopSeat(int seatIndex) { return seatIndex == 0 || seatIndex == 4; }
Anchored UprightSeat(int seatIndex) {
  return FormFactor::IsTablet() ? UprightTabletTable::Seat(seatIndex)
                                : PORTRAIT_SEATS[static_cast<std::size_t>(seatIndex)];
}

// Where the dealer button lies from a seat, in points, lying down and upright: clear of the
// seat's plate, of its bet and of the texts around. The player's beside its avatar; the top seats'
// on the outer side of the plate lying down, clear of their bets; the side seats' under the plate upright.
constexpr float DEAL_BUTTON_HEIGHT = 0.03f;
std::pair<Vector2, Vector2> DealButtonPlaces(int seatIndex) {
  // Upright the player's sits further out, level with the avatar, clear of the peek hint's price under the board.
  constexpr Vector2 PLAYER{-76, 18}, PLAYER_UPRIGHT{-112, 0};
  constexpr Vector2 BESIDE_PLATE{137, 72}, UNDER_PLATE{0, 110};
  if (seatIndex == 2) return {PLAYER, PLAYER_UPRIGHT};
  const float side = CardSide(seatIndex);
  const Vector2 inward{BESIDE_PLATE.x * side, BESIDE_PLATE.y}, outward{-BESIDE_PLATE.x * side, BESIDE_PLATE.y};
  return IsTopSeat(seatIndex) ? std::pair{outward, inward} : std::pair{inward, UNDER_PLATE};
}
// The board a little below the middle of an upright screen, and what lies around it, relative to the board.
constexpr Vector2 PORTRAIT_BOARD{0, 90};
// The deck lies by the top left seat lying down; upright, between the two top seats, where the
// halves of the shuffle slide no further than the room between their portraits.
constexpr Vector2 DECK_AT{400, 300};
const Anchored PORTRAIT_DECK{{0.5f, 0}, {0, 230}};
constexpr float SHUFFLE_SLIDE = 1.6f;

// On a tablet lying down the seats, the cards, the board and the dealer button stand larger.
void GrowLyingDown(GameObject& piece, float growth) {
  if (growth != 1) piece.AddComponent<TableGrowth>().lyingDown = growth;
}
// Lying down, a computer player's seat grown on a tablet stands further out by as much as its
// cards reach further in, so that they keep their distance from the middle of the table, and a
// side seat lower by as much as its cards grew, so that they keep clear of the board's corner.
// The player's stands further right by as much as its plate grows, clear of the corner left of it.
constexpr float CARDS_REACH = 2.4f * LayoutKit::POINTS_PER_UNIT + CARD_SIZE.x * LayoutKit::POINTS_PER_UNIT / 2;
constexpr float BOARD_HALF_WIDTH = 2 * BOARD_SPACING + CARD_SIZE.x * LayoutKit::POINTS_PER_UNIT / 2;
Vector2 Grown(int seatIndex, Vector2 landscape, float growth) {
  if (seatIndex == HoldemPokerDealer::MAIN_SEAT_2)
    return {landscape.x + (growth - 1) * PLATE_SIZE.x * LayoutKit::POINTS_PER_UNIT / 2, landscape.y};
  const float outward = landscape.x - CardSide(seatIndex) * (growth - 1) * CARDS_REACH;
  if (IsTopSeat(seatIndex)) return {outward, landscape.y};
  // The growth takes half the share the screen is taller, which spreads the 1280x720 table's heights.
  const float taller = 2 * growth - 1;
  return {outward, landscape.y + (growth - 1) * CARD_SIZE.y * LayoutKit::POINTS_PER_UNIT / taller};
}
// A seat's action label stays on the screen lying down, however far out the seat stands: where
// it would not, it shrinks back to the 1280x720 table's size, then abbreviates its amount.
void FitAction(Engine::WorldText& label, int seatIndex, Vector2 landscape, float growth) {
  constexpr float MARGIN = 4;
  const float fromTheEdge = std::min(landscape.x, ScreenArrangement::REFERENCE.x - landscape.x) - MARGIN;
  if (seatIndex == HoldemPokerDealer::MAIN_SEAT_2 || growth == 1) return FitAmounts(label, ACTION_WIDTH, ACTION_FLOOR);
  FitAmounts(label, std::min(ACTION_WIDTH, 2 * fromTheEdge / (growth * LayoutKit::POINTS_PER_UNIT)),
             ACTION_FLOOR / growth);
}

}  // namespace

Anchored TableParts::LyingDown(Vector2 landscape) {
  const Vector2 fromMiddle = landscape - ScreenArrangement::REFERENCE * 0.5f;
  if (!FormFactor::IsTablet()) return Anchored::Centered(fromMiddle);
  // A tablet lying down is taller than the 1280x720 table: the seats, bets and board spread over
  // its whole height by standing at their share of it from the middle.
  return {{0.5f, 0.5f + fromMiddle.y / ScreenArrangement::REFERENCE.y}, {fromMiddle.x, 0}};
}

void TableParts::PlaceOnTable(GameObject& object, Vector2 landscape, Anchored portrait, float height,
                              Vector2 wideShift) {
  const Anchored centred = LyingDown(landscape);
  Engine::Arrangement& place = ScreenArrangement::PlaceOnTable(object, centred, portrait, height);
  if (wideShift != Vector2{}) {
    place.wide = Anchored{centred.anchor, centred.offset + wideShift};
    place.Apply();
  }
}

float TableParts::BoardGrowth() const { return (_growth - 1) * BOARD_HALF_WIDTH; }

Vector2 TableParts::BetShift(int seatIndex) const {
  if (seatIndex == HoldemPokerDealer::MAIN_SEAT_2)
    return {(_growth - 1) * (PLATE_SIZE.x + ACTION_WIDTH) * LayoutKit::POINTS_PER_UNIT / 2, 0};
  return {IsTopSeat(seatIndex) ? 0 : -CardSide(seatIndex) * BoardGrowth(), 0};
}

Anchored TableParts::NearBoard(Vector2 landscape) {
  return Anchored::Centered(PORTRAIT_BOARD + Vector2{landscape.x - 640, landscape.y - BOARD_Y});
}

namespace {
Vector2 PlateGrowth() {
  const float growth = TableParts::SeatLabel(LABEL_SIZE) / LABEL_SIZE;
  return PLATE_SIZE * (std::max(1.f, growth) - 1) * (LayoutKit::POINTS_PER_UNIT / 2);
}
}  // namespace

Anchored TableParts::FromItsSide(Anchored fromMiddle) {
  if (!FormFactor::IsPhone()) return fromMiddle;
  constexpr float HALF_UPRIGHT = ScreenArrangement::REFERENCE.y / 2;  // the upright table's half width
  const float side = fromMiddle.offset.x < 0 ? 0.f : 1.f;
  return {{side, fromMiddle.anchor.y},
          {fromMiddle.offset.x + (side == 0 ? HALF_UPRIGHT : -HALF_UPRIGHT), fromMiddle.offset.y}};
}

float TableParts::SeatLabel(float characterSize) {
  // 24 points: 12 CSS pixels on every phone but the 320-wide, whose table has no room for more.
  constexpr float ROOMIEST = 24 / LayoutKit::POINTS_PER_UNIT;
  return std::max(characterSize, std::min(LayoutKit::ReadableOnTable(characterSize), ROOMIEST));
}

float TableParts::PlateGrowthDown() { return PlateGrowth().y; }

float TableParts::PlateGrowthAcross() { return PlateGrowth().x; }

const std::array<Vector2, 5>& TableParts::SeatCenters() {
  static const std::array<Vector2, 5> centers{{{300, 180}, {205, 430}, {560, 612}, {1075, 430}, {980, 180}}};
  return centers;
}

void TableParts::Felt() {
  Engine::SpriteRenderer& felt = _kit.FlatSprite("Table", nullptr, Engine::Resources::LoadSprite(AssetNames::TABLE),
                                                 {ScreenArrangement::REFERENCE.x / LayoutKit::POINTS_PER_UNIT,
                                                  ScreenArrangement::REFERENCE.y / LayoutKit::POINTS_PER_UNIT},
                                                 {0, -0.1f, 0}, -10);
  ScreenArrangement::FillScreen(felt.gameObject(), true);
}

std::array<Seat*, 5> TableParts::Seats() {
  std::array<Seat*, 5> seats{};
  Engine::SpritePtr plate = Engine::Resources::LoadSprite(AssetNames::SEAT_PLATE);
  for (int i = 0; i < 5; ++i) {
    Vector2 c = SeatCenters()[static_cast<std::size_t>(i)];
    GameObject& seat = _kit.Empty("Seat" + std::to_string(i), nullptr, LayoutKit::OnTable(c.x, c.y));
    const Vector2 lying = Grown(i, c, _growth);
    const Anchored upright = UprightSeat(i);
    PlaceOnTable(seat, lying, IsTopSeat(i) || i == HoldemPokerDealer::MAIN_SEAT_2 ? upright : FromItsSide(upright), 0,
                 i == HoldemPokerDealer::MAIN_SEAT_2 ? WIDE_PLAYER_SHIFT : Vector2{});
    GrowLyingDown(seat, _growth);
    float side = CardSide(i);
    _kit.FlatSprite(Seat::AVATAR, &seat, nullptr, {AVATAR_SIZE, AVATAR_SIZE}, {0, 0.02f, 0}, 1);
    // Raised to read on a small screen, the wallet's plate grows with its label.
    const float label = SeatLabel(LABEL_SIZE), labelGrowth = label / LABEL_SIZE;
    _kit.FlatSprite("Plate", &seat, plate, PLATE_SIZE * labelGrowth, {0, 0.01f, -0.92f}, 0);
    FitAction(_kit.TableLabel(Seat::ACTION_TEXT, &seat, {0, 0.1f, ACTION_Z}, label, ACTION_COLOR, true), i, lying,
              _growth);
    FitAmounts(_kit.TableLabel(Seat::WALLET_TEXT, &seat, {0, 0.1f, -0.92f}, label, LABEL_COLOR, true),
               WALLET_WIDTH * labelGrowth, SeatLabel(LABEL_FLOOR));
    const auto [buttonLying, buttonUpright] = DealButtonPlaces(i);
    GameObject& button = _kit.Empty(Seat::DEAL_BUTTON_LOCATION, &seat);
    Engine::Arrangement& buttonPlace =
        ScreenArrangement::PlaceOnTable(button, {{}, buttonLying}, {{}, buttonUpright}, DEAL_BUTTON_HEIGHT);
    buttonPlace.fromParent = true;
    buttonPlace.Apply();
    const float pockets[] = {1.35f * side, 2.4f * side};
    const char* pocketNames[] = {Seat::POCKET1, Seat::POCKET2};
    for (std::size_t k = 0; k < 2; ++k) {
      GameObject& pocket = _kit.Empty(pocketNames[k], &seat, {pockets[k], 0, 0});
      if (!IsTopSeat(i)) continue;
      const Anchored beside{{}, {pockets[k] * LayoutKit::POINTS_PER_UNIT, 0}};
      Engine::Arrangement& place = ScreenArrangement::PlaceOnTable(pocket, beside, {{}, UPRIGHT_TOP_POCKETS[k]}, 0);
      place.fromParent = true;
      place.Apply();
    }
    seats[static_cast<std::size_t>(i)] = &seat.AddComponent<Seat>();
  }
  return seats;
}

CommunityCards& TableParts::BoardWith(void (*addPlace)(GameObject&, int)) {
  GameObject& board = _kit.Empty("Board", nullptr, LayoutKit::OnTable(640, BOARD_Y));
  PlaceOnTable(board, {640, BOARD_Y}, NearBoard({640, BOARD_Y}), 0);
  GrowLyingDown(board, _growth);
  Engine::SpritePtr outline = Engine::Resources::LoadSprite(AssetNames::CardImage(BLANK_CARD_IMAGE));
  const char* names[] = {CommunityCards::POCKET1, CommunityCards::POCKET2, CommunityCards::POCKET3,
                         CommunityCards::POCKET4, CommunityCards::POCKET5};
  for (int k = 0; k < 5; ++k) {
    GameObject& place =
        _kit.Empty(names[k], &board, {static_cast<float>(k - 2) * BOARD_SPACING / LayoutKit::POINTS_PER_UNIT, 0, 0});
    Engine::SpriteRenderer& mark = _kit.FlatSprite("Outline", &place, outline, CARD_SIZE, {0, 0.005f, 0}, -1);
    mark.color = {1, 1, 1, 0.22f};
    auto& collider = place.AddComponent<Engine::BoxCollider>();
    collider.size = {CARD_SIZE.x, 0.02f, CARD_SIZE.y};
    addPlace(place, k);
  }
  return board.AddComponent<CommunityCards>();
}

PokerDeck& TableParts::DeckWith(void (*addCard)(GameObject&)) {
  // The deck stays at the middle of the table, its cards its children; only the pile's place moves
  // when the screen turns, so the dealt cards stay with the seats and the board.
  GameObject& deck = _kit.Empty("Deck", nullptr, LayoutKit::OnTable(640, 360));
  GameObject& pile = _kit.Empty("Pile", &deck);
  // Lying down it keeps its distance from the board as the board grows on a tablet.
  const Vector2 deckAt{DECK_AT.x - BoardGrowth() - (_growth - 1) * CARD_SIZE.x * LayoutKit::POINTS_PER_UNIT / 2,
                       DECK_AT.y};
  PlaceOnTable(pile, deckAt, FormFactor::IsTablet() ? UprightTabletTable::Deck() : PORTRAIT_DECK, 0);
  // The card template: faces as children, the back up while the card lies face down.
  GameObject& card = _kit.Empty("Card", &deck);
  GrowLyingDown(card, _growth);
  addCard(card);
  card.AddComponent<MoveTowards>().speed = 14;
  auto& collider = card.AddComponent<Engine::BoxCollider>();
  collider.size = {CARD_SIZE.x, CARD_SIZE.y, 0.02f};
  GameObject& front = _kit.Empty(Card::FRONT, &card);
  front.transform().SetLocalEulerAngles({0, 180, 0});
  front.AddComponent<Engine::SpriteRenderer>().size = CARD_SIZE;
  GameObject& back = _kit.Empty(Card::BACK, &card);
  back.AddComponent<Engine::SpriteRenderer>().size = CARD_SIZE;
  card.SetActive(false);
  auto& pokerDeck = deck.AddComponent<PokerDeck>();
  pokerDeck.cardTemplate = &card;
  pokerDeck.pilePlace = &pile;
  pokerDeck.ShuffleTargetDisplacement = SHUFFLE_SLIDE;
  return pokerDeck;
}

PlayerFactory& TableParts::Factory() { return _kit.Empty("PlayerFactory").AddComponent<PlayerFactory>(); }

GameObject& TableParts::DealButton() {
  Engine::SpriteRenderer& token =
      _kit.FlatSprite("DealButton", nullptr, Engine::Resources::LoadSprite(AssetNames::DEALER_BUTTON), {0.55f, 0.55f},
                      LayoutKit::OnTable(640, 470, 0.03f), 2);
  GrowLyingDown(token.gameObject(), _growth);
  return token.gameObject();
}

Engine::WorldText& TableParts::PotLabel() {
  Engine::SpriteRenderer& chips =
      _kit.FlatSprite("PotChips", nullptr, Engine::Resources::LoadSprite(AssetNames::CHIP_STACK), {0.75f, 0.75f},
                      LayoutKit::OnTable(640, 222), 1);
  PlaceOnTable(chips.gameObject(), {640, 222}, NearBoard({640, 222}), 0);
  // Raised to read on a small screen, the amount grows upward, clear of a peek's message over the board.
  const float size = LayoutKit::ReadableOnTable(POT_SIZE);
  const Vector2 at{640, 268 - (size - POT_SIZE) * LayoutKit::POINTS_PER_UNIT};
  Engine::WorldText& pot =
      _kit.TableLabel("PotText", nullptr, LayoutKit::OnTable(at.x, at.y, 0.1f), size, MONEY_COLOR, true);
  PlaceOnTable(pot.gameObject(), at, NearBoard(at), 0.1f);
  FitAmounts(pot, POT_WIDTH, LayoutKit::ReadableOnTable(0.26f));
  return pot;
}

GameObject& TableParts::FloatingTextTemplate() {
  Engine::WorldText& text = _kit.TableLabel("FloatingText", nullptr, LayoutKit::OnTable(640, 360, 0.5f),
                                            SeatLabel(FLOATING_SIZE), ACTION_COLOR, true);
  text.sortingOrder = 200;
  auto& floating = text.gameObject().AddComponent<Floating>();
  floating.SetSpeedAndDirection(FLOATING_VELOCITY);
  if (FormFactor::IsPhone()) {
    // Raised to read on a phone, a message starts lower by half its growth, its top still at the
    // card's edge, and a long amount abbreviates within the card's neighbourhood.
    floating.SetStartOffset({0, 0, -(text.characterSize - FLOATING_SIZE) / 2});
    FitAmounts(text, FLOATING_WIDTH, text.characterSize);
  }
  text.gameObject().SetActive(false);
  return text.gameObject();
}

GameObject& TableParts::MoneyTextTemplate() {
  Engine::WorldText& text = _kit.TableLabel("MoneyWon", nullptr, LayoutKit::OnTable(640, 360, 0.5f),
                                            LayoutKit::ReadableOnTable(0.3f), MONEY_COLOR, true);
  text.sortingOrder = 190;
  text.gameObject().AddComponent<MoveTowardsMoneyText>().speed = 8;
  text.gameObject().SetActive(false);
  return text.gameObject();
}

}  // namespace Brimvale
