#include "layouts/UprightTabletTable.h"

#include "engine/core/Math.h"
#include "table/HoldemPokerDealer.h"

namespace Brimvale {

using Engine::Anchored;

namespace {
// As on a phone: the seats this far in from the screen's side, the top seats this far down, the
// player this far over the bottom edge, and from a top seat, its cards' middle under it.
constexpr float FROM_THE_SIDE = 150, TOP_SEAT_Y = 230, PLAYER_FROM_BOTTOM = 430, TOP_POCKETS_Y = 142;
// Half a card's height, how far a seat's action label reaches over its centre and its plate under it.
constexpr float HALF_CARD = 50, LABEL_OVER = 90, PLATE_UNDER = 86, GAP = 8;
// The left seat's label clears the top left seat's cards; the right seat stands over half a card
// lower, so that the messages floating on their cards never meet, and leaves room for its bet over
// its label.
constexpr float LEFT_SEAT_Y = TOP_SEAT_Y + TOP_POCKETS_Y + HALF_CARD + LABEL_OVER + GAP;
constexpr float RIGHT_SEAT_Y = LEFT_SEAT_Y + HALF_CARD + 2 * GAP;
// A bet's chips, the amount under them, and the widest amount a bet shows.
constexpr float CHIPS_OVER_AMOUNT = 26, HALF_AMOUNT = 13, HALF_BET_WIDTH = 72, PLATE_HALF_WIDTH = 90;
// The left seat's bet lies under its inner card, clear of its plate; the right seat's over its
// label, clear of the pot's amount and the board under its cards; the player's beside the
// player's cards.
constexpr Engine::Vector2 UNDER_THE_INNER_CARD{PLATE_HALF_WIDTH + GAP + HALF_BET_WIDTH, HALF_CARD + 14};
constexpr Engine::Vector2 OVER_THE_LABEL{-PLATE_HALF_WIDTH / 2,
                                         -LABEL_OVER - GAP / 2 - HALF_AMOUNT - CHIPS_OVER_AMOUNT};
constexpr float BESIDE_THE_PLAYERS_CARDS = 130;
// The top seats' bets lie over their cards' lower edge, halfway from the cards to the middle: the
// cards' inner edge is this far in from the side.
constexpr float TOP_CARDS_INNER_EDGE = FROM_THE_SIDE + 74, TOP_BET_Y = 400;
// The chips in play level with the top seats' portraits, between them, and the deck under them,
// between the top seats' dealer buttons: the messages floating on the top seats' cards stay clear.
constexpr float IN_PLAY_Y = TOP_SEAT_Y, DECK_Y = TOP_SEAT_Y + TOP_POCKETS_Y - 3 * GAP - HALF_CARD / 2;

bool OnTheLeft(int seatIndex) { return seatIndex == 0 || seatIndex == 1; }
bool AtTheTop(int seatIndex) { return seatIndex == 0 || seatIndex == 4; }
float SideY(int seatIndex) {
  if (AtTheTop(seatIndex)) return TOP_SEAT_Y;
  return seatIndex == 1 ? LEFT_SEAT_Y : RIGHT_SEAT_Y;
}
}  // namespace

Anchored UprightTabletTable::Seat(int seatIndex) {
  if (seatIndex == HoldemPokerDealer::MAIN_SEAT_2) return {{0.5f, 1}, {-120, -PLAYER_FROM_BOTTOM}};
  const float y = SideY(seatIndex);
  return OnTheLeft(seatIndex) ? Anchored{{0, 0}, {FROM_THE_SIDE, y}} : Anchored{{1, 0}, {-FROM_THE_SIDE, y}};
}

Anchored UprightTabletTable::Bet(int seatIndex) {
  if (seatIndex == HoldemPokerDealer::MAIN_SEAT_2) return {{0.5f, 1}, {BESIDE_THE_PLAYERS_CARDS, -PLAYER_FROM_BOTTOM}};
  if (AtTheTop(seatIndex)) {
    const float side = OnTheLeft(seatIndex) ? 1.f : -1.f;
    return {{OnTheLeft(seatIndex) ? 0.25f : 0.75f, 0}, {side * TOP_CARDS_INNER_EDGE / 2, TOP_BET_Y}};
  }
  const Anchored seat = Seat(seatIndex);
  return {seat.anchor, seat.offset + (seatIndex == 1 ? UNDER_THE_INNER_CARD : OVER_THE_LABEL)};
}

Anchored UprightTabletTable::InPlay() { return {{0.5f, 0}, {0, IN_PLAY_Y}}; }

Anchored UprightTabletTable::Deck() { return {{0.5f, 0}, {0, DECK_Y}}; }

Anchored UprightTabletTable::PeekHint(float betRowTop) {
  const float room = PLAYER_FROM_BOTTOM - PLATE_UNDER - betRowTop;
  return {{0.5f, 1}, {0, -betRowTop - room / 2}};
}

Anchored UprightTabletTable::ResultBanner() { return {{0.5f, 1}, {0, -PLAYER_FROM_BOTTOM + PLATE_UNDER + GAP}}; }

}  // namespace Brimvale
