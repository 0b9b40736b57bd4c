/*
 * Checks that the words on the storage notice follow the saving state of the preferences store.
 * Each test sets a state on an in-memory store, opens a screen, runs frames and reads the notice
 * back as one text. One kind of trouble is told for a limited time and once across screens,
 * another stays until saving works again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferences.h"
#include "layouts/LobbyScreen.h"
#include "layouts/StoreScreen.h"
#include "screens/StorageNotice.h"
#include "screens/lobby/ScreenFixture.h"

namespace Brimvale::Testing {
namespace {

using Engine::SavingState;

class StorageNoticeTest : public ScreenFixture {
 protected:
  void SetUp() override {
    auto store = std::make_unique<Engine::MemoryPreferences>();
    // The pointer is taken before the move, which leaves the unique_ptr empty. This store replaces
    // the one the fixture's services installed.
    _store = store.get();
    Engine::Preferences::Use(std::move(store));
  }
  const StorageNotice& Notice() const { return *app.app.CurrentScene()->FindObjectOfType<StorageNotice>(); }
  // The words on the notice as one text; empty while it is hidden.
  std::string Shown() const {
    std::string words;
    // Rows are joined with one space, so a wrapped sentence compares whole: "a" and "b" give "a
    // b".
    for (const std::string& row : Notice().ShownRows()) words += (words.empty() ? "" : " ") + row;
    return words;
  }
  void OpenLobby() {
    app.Open(LobbyScreen::NAME, LobbyScreen::Build);
    app.app.RunFrames(2);
  }
  void OpenStore() {
    app.Open(StoreScreen::NAME, StoreScreen::Build);
    app.app.RunFrames(2);
  }

  // Not owned: it is valid only while this store is the one installed in Preferences.
  Engine::MemoryPreferences* _store = nullptr;
};

TEST_F(StorageNoticeTest, SaysNothingWhileEveryChangeIsSaved) {
  OpenLobby();
  app.app.RunSeconds(1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(StorageNoticeTest, ATroubleThatLastsIsToldOnceForAWhileAndNotAgainOnTheNextScreen) {
  _store->SetSaving(SavingState::ReadOnly);
  OpenLobby();
  EXPECT_EQ(Shown(), "The save file is read-only: changes cannot be saved.");
  app.app.RunSeconds(StorageNotice::SECONDS_SHOWN + 0.5);
  EXPECT_EQ(Shown(), "");
  // The state is still ReadOnly, so silence here means the telling is remembered beyond one
  // screen.
  OpenStore();
  EXPECT_EQ(Shown(), "") << "said once";

  _store->SetSaving(SavingState::NotSaved);  // another trouble is news
  app.app.RunFrames(2);
  EXPECT_EQ(Shown(), "Nothing will be saved: there is no file the game can save to.");
}

TEST_F(StorageNoticeTest, ATroubleThatHoldsPlayUpStaysInViewOnEveryScreenUntilSavingWorksAgain) {
  _store->SetSaving(SavingState::Failing);
  OpenLobby();
  const std::string failing = "Your progress could not be saved. The next hand waits until it can be.";
  EXPECT_EQ(Shown(), failing);
  // Three times the span after which the read-only notice is gone.
  app.app.RunSeconds(3 * StorageNotice::SECONDS_SHOWN);
  EXPECT_EQ(Shown(), failing);
  OpenStore();
  EXPECT_EQ(Shown(), failing);

  _store->SetSaving(SavingState::Saved);
  app.app.RunFrames(2);
  EXPECT_EQ(Shown(), "");
  _store->SetSaving(SavingState::StorageFull);  // a new trouble after a save is told again
  app.app.RunFrames(2);
  EXPECT_EQ(Shown(),
            "Browser storage is full: free some space, or allow this site's storage in the browser's settings.");
}

}  // namespace
}  // namespace Brimvale::Testing
