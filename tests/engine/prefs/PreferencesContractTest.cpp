#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/ItemPreferences.h"
#include "engine/prefs/MemoryPreferences.h"
#include "services/sqlite/SqlitePreferences.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using Brimvale::Testing::TemporaryFolder;

// Items in memory, as a browser's storage keeps them.
class ItemsInMemory final : public IItemStorage {
 public:
  std::optional<std::string> Get(const std::string& name) const override {
    const auto item = _items.find(name);
    return item == _items.end() ? std::nullopt : std::optional(item->second);
  }
  bool Set(const std::string& name, const std::string& text) override {
    _items[name] = text;
    return true;
  }
  void Remove(const std::string& name) override { _items.erase(name); }

 private:
  std::map<std::string, std::string> _items;
};

struct StoreKind {
  std::string name;
  std::function<std::unique_ptr<IPreferences>(const TemporaryFolder&)> make;
};

// What every preferences store promises, whatever keeps it.
class PreferencesContract : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { _store = GetParam().make(_folder); }
  IPreferences& Store() { return *_store; }

 private:
  TemporaryFolder _folder;
  std::unique_ptr<IPreferences> _store;
};

TEST_P(PreferencesContract, AbsentKeysGiveTheDefaults) {
  EXPECT_FALSE(Store().HasKey("Missing"));
  EXPECT_EQ(Store().GetInt("Missing", -3), -3);
  EXPECT_EQ(Store().GetFloat("Missing", 2.5f), 2.5f);
  EXPECT_EQ(Store().GetString("Missing", "fallback"), "fallback");
}

TEST_P(PreferencesContract, ValuesReadBackExactly) {
  const std::string withNul("a\0b", 3);
  Store().SetInt("IntMin", std::numeric_limits<int>::min());
  Store().SetInt("IntMax", std::numeric_limits<int>::max());
  Store().SetFloat("Tenth", 0.1f);
  Store().SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
  Store().SetFloat("Infinite", -std::numeric_limits<float>::infinity());
  Store().SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
  Store().SetString("Empty", "");
  Store().SetString("Accents", "Año ♠ niño");
  Store().SetString("WithNul", withNul);

  EXPECT_EQ(Store().GetInt("IntMin", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(Store().GetInt("IntMax", 0), std::numeric_limits<int>::max());
  EXPECT_EQ(Store().GetFloat("Tenth", 0), 0.1f);
  EXPECT_EQ(Store().GetFloat("Tiny", 0), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Store().GetFloat("Infinite", 0), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(Store().GetFloat("NotANumber", 0)));
  EXPECT_EQ(Store().GetString("Empty", "default"), "");
  EXPECT_EQ(Store().GetString("Accents", ""), "Año ♠ niño");
  EXPECT_EQ(Store().GetString("WithNul", ""), withNul);
}

TEST_P(PreferencesContract, ReadingAnEntryAsAnotherTypeGivesTheDefault) {
  Store().SetInt("Int", 1);
  Store().SetFloat("Float", 1.0f);
  Store().SetString("Text", "1");

  EXPECT_EQ(Store().GetFloat("Int", -1.0f), -1.0f);
  EXPECT_EQ(Store().GetString("Int", "d"), "d");
  EXPECT_EQ(Store().GetInt("Float", -1), -1);
  EXPECT_EQ(Store().GetString("Float", "d"), "d");
  EXPECT_EQ(Store().GetInt("Text", -1), -1);
  EXPECT_EQ(Store().GetFloat("Text", -1.0f), -1.0f);
  EXPECT_TRUE(Store().HasKey("Int") && Store().HasKey("Float") && Store().HasKey("Text"));
}

TEST_P(PreferencesContract, AWriteReplacesTheEntryAndItsType) {
  Store().SetInt("Key", 5);
  Store().SetInt("Key", 6);
  EXPECT_EQ(Store().GetInt("Key", 0), 6);

  Store().SetString("Key", "six");
  EXPECT_EQ(Store().GetInt("Key", -1), -1);
  EXPECT_EQ(Store().GetString("Key", ""), "six");

  Store().DeleteKey("Key");
  EXPECT_FALSE(Store().HasKey("Key"));
  EXPECT_EQ(Store().GetString("Key", "gone"), "gone");
  Store().DeleteKey("Key");  // deleting what is absent is harmless
}

TEST_P(PreferencesContract, KeysAreOnlyKeysWhateverTheyContain) {
  const std::vector<std::string> keys = {"it's",
                                         "\"quoted\"",
                                         "'; DROP TABLE preferences; --",
                                         "key = ?1",
                                         "%",
                                         "_",
                                         "",
                                         " ",
                                         "a",
                                         std::string("a\0b", 3),
                                         "CurrentWallet",
                                         "currentwallet",
                                         "ключ"};
  for (std::size_t i = 0; i < keys.size(); ++i) Store().SetInt(keys[i], static_cast<int>(i) + 100);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(Store().GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key [" << keys[i] << "]";
  }

  Store().DeleteKey("%");
  EXPECT_FALSE(Store().HasKey("%"));
  EXPECT_TRUE(Store().HasKey("_"));
  EXPECT_TRUE(Store().HasKey("a"));
  EXPECT_FALSE(Store().HasKey("ab"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    testing::Values(StoreKind{"Memory", [](const TemporaryFolder&) { return std::make_unique<MemoryPreferences>(); }},
                    StoreKind{"Items",
                              [](const TemporaryFolder&) {
                                return std::make_unique<ItemPreferences>(std::make_unique<ItemsInMemory>());
                              }},
                    StoreKind{"Sqlite",
                              [](const TemporaryFolder& folder) {
                                return std::make_unique<SqlitePreferences>(folder / "preferences.db");
                              }}),
    [](const testing::TestParamInfo<StoreKind>& store) { return store.param.name; });

}  // namespace
}  // namespace Engine
