// No hand is dealt while the human's wallet cannot be saved: a reload would bring back the
// wallet from before a hand lost (or won) on it.
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferences.h"
#include "support/TableFixture.h"

namespace Brimvale::Testing {
namespace {

using UnsavedWalletTest = TableFixture;

Engine::MemoryPreferences& Store() { return dynamic_cast<Engine::MemoryPreferences&>(Engine::Preferences::Current()); }

TEST_F(UnsavedWalletTest, TheNextHandWaitsUntilTheWalletCanBeSavedAgain) {
  HoldemPokerDealer& dealer = OpenTable(5000, 0);
  ASSERT_TRUE(RunUntilHumansTurn());
  Press(dealer.foldButton);
  ASSERT_TRUE(RunUntilHandEnds());
  const int played = dealer.HandNumber();

  for (const Engine::SavingState trouble : {Engine::SavingState::Failing, Engine::SavingState::StorageFull}) {
    Store().SetSaving(trouble);
    Press(dealer.nextRoundButton);
    Run(30);
    EXPECT_EQ(dealer.HandNumber(), played) << "a hand was dealt on a wallet that is not saved";
    EXPECT_FALSE(IsEnabled(dealer.foldButton));
  }

  // Within a second of the wallet being saved again, or of the file turning out read-only
  // (where nothing can be saved, and a reload loses nothing it had), the hand is dealt.
  Store().SetSaving(Engine::SavingState::ReadOnly);
  EXPECT_TRUE(RunUntil([&] { return dealer.HandNumber() > played; }, 1.5));
}

}  // namespace
}  // namespace Brimvale::Testing
