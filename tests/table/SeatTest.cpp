// A seat of the real table screen: the avatar's size and tint, its cards and
// its labels; and the children a seat cannot do without.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "cards/PokerDeck.h"
#include "engine/core/Resources.h"
#include "players/Player.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::Color;
using Engine::Vector3;

// Drives single seats directly, without playing a hand. Most tests open the table screen, take its
// empty seat 0 and call the seat's setters, then read the avatar's renderer, the cards' positions
// or the labels. The last one builds bare seats in a scene of its own, leaving out one child at a
// time, and reads the error.
class SeatTest : public TableFixture {
 protected:
  // The table's seat 0, empty, before anybody sits; the deck's cards are ready.
  Seat& EmptySeat() {
    _app.app.OpenScreen(HoldemPokerScreen::NAME);
    // One frame and no more, so that the seat is still empty when the test gets it.
    _app.app.Frame(STEP);
    return Dealer().GetSeat(0);
  }
  Card& DeckCard(int index) const { return Dealer().pokerDeck->CardAt(index); }
  static Engine::SpriteRenderer& Avatar(Seat& seat) {
    return *seat.gameObject().FindChild(Seat::AVATAR)->GetComponent<Engine::SpriteRenderer>();
  }
  // Has no portrait; it serves only to make a seat occupied.
  Player _player{nullptr};
};

TEST_F(SeatTest, TheAvatarGrowsOnlyUnderAPlayerAndShrinksBackToItsSize) {
  Seat& seat = EmptySeat();
  const Vector3 size = Avatar(seat).transform().localScale;
  // Without a player the call changes nothing.
  seat.IncreasePlayerSize(0.3f);
  EXPECT_FLOAT_EQ(Avatar(seat).transform().localScale.x, size.x);

  seat.Sit(&_player);
  seat.IncreasePlayerSize(0.3f);
  EXPECT_FLOAT_EQ(Avatar(seat).transform().localScale.x, size.x + 0.3f);
  EXPECT_FLOAT_EQ(Avatar(seat).transform().localScale.y, size.y + 0.3f);
  EXPECT_FLOAT_EQ(Avatar(seat).transform().localScale.z, size.z);
  // Shrinking is the same call with a negative amount: the change is added, not multiplied, so
  // +0.3 and -0.3 cancel out.
  seat.IncreasePlayerSize(-0.3f);
  EXPECT_FLOAT_EQ(Avatar(seat).transform().localScale.x, size.x);
  EXPECT_FLOAT_EQ(Avatar(seat).transform().localScale.y, size.y);
}

TEST_F(SeatTest, DimmingHalvesTheAvatarsColourAndAlwaysDarkensTheCards) {
  Seat& seat = EmptySeat();
  Avatar(seat).color = {0.8f, 0.6f, 0.4f, 0.9f};
  // The tint is read when the seat is made; a fresh copy reads this one.
  Seat& tinted = *_app.app.CurrentScene()->Instantiate(seat.gameObject()).GetComponent<Seat>();
  const Color original = Avatar(tinted).color;
  tinted.SetDim(true);
  // Red, green and blue are halved, 0.8 to 0.4 for red, while the alpha stays at 0.9.
  EXPECT_FLOAT_EQ(Avatar(tinted).color.r, 0.4f);
  EXPECT_FLOAT_EQ(Avatar(tinted).color.g, 0.3f);
  EXPECT_FLOAT_EQ(Avatar(tinted).color.b, 0.2f);
  EXPECT_FLOAT_EQ(Avatar(tinted).color.a, 0.9f);
  tinted.SetDim(false);
  EXPECT_EQ(Avatar(tinted).color, original);

  tinted.SetFirstCard(&DeckCard(0));
  tinted.SetSecondCard(&DeckCard(1));
  // False comes second on purpose: it shows that lifting the dimming from the avatar leaves the
  // cards dark.
  for (bool dim : {true, false}) {
    tinted.SetDim(dim);
    EXPECT_TRUE(LooksDimmed(&DeckCard(0))) << dim;
    EXPECT_TRUE(LooksDimmed(&DeckCard(1))) << dim;
  }
}

TEST_F(SeatTest, CardsLieJustAboveTheirPocketsAndLeavingPlayersTakeOnlyTheirPortrait) {
  Seat& seat = EmptySeat();
  Card& card = DeckCard(51);
  seat.SetSecondCard(&card);
  const Vector3 pocket = seat.Pocket2->transform().Position();
  const Vector3 lying = card.transform().Position();
  EXPECT_NEAR(lying.x, pocket.x, 1e-5f);
  EXPECT_NEAR(lying.y, pocket.y + Seat::CARD_DELTA_Y, 1e-5f);
  EXPECT_NEAR(lying.z, pocket.z, 1e-5f);

  seat.SetFirstCard(&DeckCard(50));
  const Vector3 first = DeckCard(50).transform().Position();
  seat.SetFirstCard(nullptr);
  EXPECT_EQ(seat.FirstCard(), nullptr);
  EXPECT_EQ(DeckCard(50).transform().Position(), first) << "clearing the card leaves it where it lay";

  Player portrait{Engine::Resources::LoadSprite("Textures/Avatars/Avatars_3")};
  // An empty seat's avatar has a null sprite too, so a portrait that failed to load would let the
  // comparison below pass for nothing.
  ASSERT_NE(portrait.Sprite(), nullptr);
  seat.Sit(&portrait);
  EXPECT_EQ(Avatar(seat).sprite, portrait.Sprite());
  // Set while the player sits, to show that standing up clears the portrait but neither label.
  seat.SetAction("Call $40");
  seat.SetWallet("$960");
  seat.Sit(nullptr);
  EXPECT_FALSE(seat.HasPlayer());
  EXPECT_EQ(Avatar(seat).sprite, nullptr);
  EXPECT_EQ(seat.ActionLabel().text, "Call $40");
  EXPECT_EQ(seat.WalletLabel().text, "$960");
}

// A seat made without one of its children says which one, checked in this order.
TEST_F(SeatTest, ASeatMissingAChildNamesIt) {
  const char* children[] = {Seat::ACTION_TEXT,          Seat::WALLET_TEXT, Seat::AVATAR,
                            Seat::DEAL_BUTTON_LOCATION, Seat::POCKET1,     Seat::POCKET2};
  for (const char* missing : children) {
    // The same name is registered anew in each round, and the builder runs inside OpenScreen,
    // while this round's missing name is current.
    Engine::ScreenRegistry::Register("SeatWithout", [&](Engine::Scene& scene) {
      Engine::GameObject& seat = scene.CreateObject("Seat");
      for (const char* name : children) {
        if (name == missing) continue;
        Engine::GameObject& child = scene.CreateObject(name, &seat);
        // The children that are present get the components they need, so the missing child is the
        // only thing wrong.
        if (name == Seat::ACTION_TEXT || name == Seat::WALLET_TEXT) child.AddComponent<Engine::WorldText>();
        if (name == Seat::AVATAR) child.AddComponent<Engine::SpriteRenderer>();
      }
      // Added last, once the children it looks for exist.
      seat.AddComponent<Seat>();
    });
    // Stays "none" if nothing is thrown, which fails the comparison.
    std::string error = "none";
    try {
      _app.app.OpenScreen("SeatWithout");
    } catch (const std::invalid_argument& e) {
      error = e.what();
    }
    EXPECT_EQ(error, std::string("Unable to find a game object named '") + missing + "' in a Seat.");
  }
}

}  // namespace
}  // namespace Brimvale::Testing
