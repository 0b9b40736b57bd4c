/*
 * Touches community card places on a card table and reads the outcome from the dealer's record of
 * actions and messages. A hidden card is revealed and then paid for, a card already on the table
 * ignores touches, and a shortage of chips leaves the card hidden and floats a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "localization/LocalizedStrings.h"
#include "table/CommunityCardPlace.h"

namespace Brimvale::Testing {
namespace {

using Engine::Vector3;

class CommunityCardPlaceTest : public CardTableTest {
 protected:
  void OnPlacesBuilt() override {
    // The index ties a place to its entry in hiddenCommunityCards: the place at x = -1.5 is number
    // 1 and the river's at x = 3 is number 4.
    for (std::size_t i = 0; i < _table.places.size(); ++i)
      _table.places[i]->AddComponent<CommunityCardPlace>().CardPlace = static_cast<int>(i);
  }
};

Vector3 PlaceOfRiver() { return {3, 0, 0}; }

TEST_F(CommunityCardPlaceTest, TouchingTheRiversPlaceRevealsItThenChargesAndFloatsThePrice) {
  Open().dealer->hiddenCommunityCards = {true, true, true, true, true};
  Tap(PlaceOfRiver());
  // The order is part of the check: the card moves first and the payment follows.
  EXPECT_EQ(_table.dealer->actions, (std::vector<std::string>{"moves 4", "pays community card"}));
  ASSERT_EQ(_table.dealer->messages.size(), 1u);
  EXPECT_EQ(_table.dealer->messages[0].text, "$40");
  Vector3 at = _table.dealer->messages[0].position;
  EXPECT_NEAR(at.x, 3, 1e-4f);
  EXPECT_NEAR(at.z, 0.7f, 1e-4f);

  // On the table now: a second touch does nothing.
  Tap(PlaceOfRiver());
  // Both totals are still those of the first touch.
  EXPECT_EQ(_table.dealer->actions.size(), 2u);
  EXPECT_EQ(_table.dealer->messages.size(), 1u);
}

TEST_F(CommunityCardPlaceTest, APlaceWhoseCardIsOnTheTableIgnoresTouches) {
  Open().dealer->hiddenCommunityCards = {false, false, false, true, true};
  // These are places 0, 1 and 2, the ones marked false above.
  for (float x : {-3.f, -1.5f, 0.f}) Tap({x, 0, 0});
  EXPECT_TRUE(_table.dealer->actions.empty());
  EXPECT_TRUE(_table.dealer->messages.empty());
}

TEST_F(CommunityCardPlaceTest, WithoutTheChipsThePlaceStaysEmptyAndTheShortageFloats) {
  Open().dealer->hiddenCommunityCards = {true, true, true, true, true};
  _table.dealer->enoughMoney = false;
  Tap({-1.5f, 0, 0});
  EXPECT_TRUE(_table.dealer->actions.empty());
  EXPECT_TRUE(_table.dealer->hiddenCommunityCards[1]);
  ASSERT_EQ(_table.dealer->messages.size(), 1u);
  EXPECT_EQ(_table.dealer->messages[0].text, LocalizedStrings::NOT_ENOUGH_FUNDS());
  EXPECT_NEAR(_table.dealer->messages[0].position.x, -1.5f, 1e-4f);
}

}  // namespace
}  // namespace Brimvale::Testing
