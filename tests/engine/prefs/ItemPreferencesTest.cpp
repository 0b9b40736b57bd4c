#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/ItemPreferences.h"

namespace Engine {
namespace {

// What a page's localStorage holds, shared between the stores a test opens on it in turn, as
// between the visits of one player; it can be given a quota, and can end the page at a write.
struct Shelf {
  std::map<std::string, std::string> items;
  std::size_t quota = SIZE_MAX;  // bytes of names and texts together
  int writesBeforeClose = 0;     // 0: the page stays open
  int writes = 0;

  std::size_t Used() const {
    std::size_t used = 0;
    for (const auto& [name, text] : items) used += name.size() + text.size();
    return used;
  }
};

// The page closed at a write: nothing after it runs.
struct PageClosed {};

class ShelfStorage final : public IItemStorage {
 public:
  explicit ShelfStorage(Shelf& shelf) : _shelf(shelf) {}
  std::optional<std::string> Get(const std::string& name) const override {
    const auto item = _shelf.items.find(name);
    return item == _shelf.items.end() ? std::nullopt : std::optional(item->second);
  }
  bool Set(const std::string& name, const std::string& text) override {
    Count();
    const std::size_t before = Get(name) ? name.size() + _shelf.items[name].size() : 0;
    if (_shelf.Used() - before + name.size() + text.size() > _shelf.quota) return false;
    _shelf.items[name] = text;
    return true;
  }
  void Remove(const std::string& name) override {
    Count();
    _shelf.items.erase(name);
  }

 private:
  void Count() {
    ++_shelf.writes;
    if (_shelf.writesBeforeClose > 0 && --_shelf.writesBeforeClose == 0) throw PageClosed{};
  }
  Shelf& _shelf;
};

const std::vector<std::vector<std::string>> STATISTICS = {{"StatisticsHandsPlayed", "StatisticsHandsWon"}};

class ItemPreferencesTest : public testing::Test {
 protected:
  std::unique_ptr<ItemPreferences> Open() {
    return std::make_unique<ItemPreferences>(std::make_unique<ShelfStorage>(_shelf), STATISTICS,
                                             [this](const std::string& line) { _warnings.push_back(line); });
  }
  static void Grant(IPreferences& store, const std::string& wallet) {
    store.BeginGroup();
    store.SetString("CurrentWallet", wallet);
    store.SetString("LastTimeGotFreeChips", "638400000000000000");
    store.SetInt("CurrentAvatar", 7);
  }

  Shelf _shelf;
  std::vector<std::string> _warnings;
};

TEST_F(ItemPreferencesTest, SingleValuesAreStoredAsTheyAlwaysWereAndStoredOnesStillRead) {
  _shelf.items = {{"CurrentWallet", "s:4960"}, {"GameSpeed", "i:2"}, {"Volume", "f:1065353216"}};
  auto store = Open();
  EXPECT_EQ(store->GetString("CurrentWallet", ""), "4960");
  EXPECT_EQ(store->GetInt("GameSpeed", 0), 2);
  EXPECT_EQ(store->GetFloat("Volume", 0), 1.0f);

  store->SetInt("CurrentAvatar", 3);
  store->SetString("CurrentWallet", "5020");
  store->DeleteKey("GameSpeed");
  EXPECT_EQ(_shelf.items, (std::map<std::string, std::string>{
                              {"CurrentAvatar", "i:3"}, {"CurrentWallet", "s:5020"}, {"Volume", "f:1065353216"}}));
}

TEST_F(ItemPreferencesTest, AGroupWrittenWholeLeavesNoJournal) {
  auto store = Open();
  Grant(*store, "30020");
  EXPECT_TRUE(store->EndGroup(UnsavedGroup::Undo));
  EXPECT_EQ(_shelf.items.count(ItemPreferences::JOURNAL), 0U);
  EXPECT_EQ(_shelf.items["CurrentWallet"], "s:30020");
  EXPECT_EQ(_shelf.items["CurrentAvatar"], "i:7");
}

TEST_F(ItemPreferencesTest, APageClosedAtAnyWriteOfAGroupLeavesAllOfItOrNoneForTheNextVisit) {
  for (int write = 1;; ++write) {
    _shelf = Shelf{};
    _shelf.items = {{"CurrentWallet", "s:5020"}};
    bool closed = false;
    try {
      auto store = Open();
      _shelf.writesBeforeClose = write;
      Grant(*store, "30020");
      store->EndGroup(UnsavedGroup::Undo);
    } catch (const PageClosed&) {
      closed = true;
    }
    _shelf.writesBeforeClose = 0;
    auto next = Open();
    const bool all = next->GetString("CurrentWallet", "") == "30020" && next->HasKey("LastTimeGotFreeChips") &&
                     next->GetInt("CurrentAvatar", 0) == 7;
    const bool none = next->GetString("CurrentWallet", "") == "5020" && !next->HasKey("LastTimeGotFreeChips") &&
                      !next->HasKey("CurrentAvatar");
    EXPECT_TRUE(all || none) << "closed at write " << write;
    EXPECT_EQ(_shelf.items.count(ItemPreferences::JOURNAL), 0U) << "the journal was applied and dropped";
    if (!closed) {
      EXPECT_TRUE(all);
      EXPECT_GT(write, 2);
      break;
    }
  }
}

TEST_F(ItemPreferencesTest, AJournalThatCannotBeReadIsDroppedWithAWarning) {
  _shelf.items = {{"CurrentWallet", "s:5020"}, {ItemPreferences::JOURNAL, "S13:CurrentWallet99:s:1"}};
  auto store = Open();
  EXPECT_EQ(store->GetString("CurrentWallet", ""), "5020");
  EXPECT_EQ(_shelf.items.count(ItemPreferences::JOURNAL), 0U);
  EXPECT_EQ(_warnings.size(), 1U);
}

TEST_F(ItemPreferencesTest, AFullStorageDropsTheStatisticsFirstToMakeRoom) {
  _shelf.items = {{"CurrentWallet", "s:5020"}, {"StatisticsHandsPlayed", "s:" + std::string(200, '9')}};
  _shelf.quota = _shelf.Used() + 10;
  auto store = Open();
  Grant(*store, "30020");
  EXPECT_TRUE(store->EndGroup(UnsavedGroup::Undo));
  EXPECT_EQ(store->Saving(), SavingState::Saved);
  EXPECT_FALSE(store->HasKey("StatisticsHandsPlayed"));
  EXPECT_EQ(Open()->GetString("CurrentWallet", ""), "30020");
}

TEST_F(ItemPreferencesTest, AGrantThatDoesNotFitIsUndoneAndSavingResumesOnceThereIsRoom) {
  _shelf.items = {{"CurrentWallet", "s:5020"}};
  _shelf.quota = _shelf.Used() + 2;
  auto store = Open();
  Grant(*store, "30020");
  EXPECT_FALSE(store->EndGroup(UnsavedGroup::Undo));
  EXPECT_EQ(store->Saving(), SavingState::StorageFull);
  EXPECT_EQ(store->GetString("CurrentWallet", ""), "5020");
  EXPECT_FALSE(store->HasKey("LastTimeGotFreeChips"));

  store->SetString("CurrentWallet", "4960000");  // a hand lost: kept in memory until there is room
  EXPECT_EQ(store->GetString("CurrentWallet", ""), "4960000");
  EXPECT_EQ(_shelf.items["CurrentWallet"], "s:5020");
  EXPECT_EQ(_warnings.size(), 1U) << "said once";

  _shelf.quota = SIZE_MAX;
  store->RetryUnsaved();
  EXPECT_EQ(store->Saving(), SavingState::Saved);
  EXPECT_EQ(Open()->GetString("CurrentWallet", ""), "4960000");
  EXPECT_FALSE(Open()->HasKey("LastTimeGotFreeChips"));
}

TEST_F(ItemPreferencesTest, JournalsReadBackExactlyWhateverTheyHold) {
  const ItemPreferences::Changes changes = {
      {"a:b", "s:1:2"}, {"", "i:0"}, {"gone", std::nullopt}, {"ключ", std::string("x\0y", 3)}};
  EXPECT_EQ(ItemPreferences::DecodeJournal(ItemPreferences::EncodeJournal(changes)), changes);
  for (const char* damaged : {"X1:a", "S", "S3:ab", "S1:a", "S1:a5:xy", "D-1:"})
    EXPECT_EQ(ItemPreferences::DecodeJournal(damaged), std::nullopt) << damaged;
}

}  // namespace
}  // namespace Engine
