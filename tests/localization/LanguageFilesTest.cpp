#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "localization/LocalizedStrings.h"
#include "localization/LocalizationFixture.h"

namespace Quellory::Localization::Testing {
namespace {

using Brimvale::LocalizedStrings;

constexpr Language LANGUAGES[] = {Language::English, Language::Spanish};

// The texts that receive a time or an amount in their "{0}".
const std::set<std::string_view> FORMAT_KEYS = {"WATCH_AD_IN", "FREE_CHIPS_IN", "GET_FREE_CHIPS"};

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class LanguageFilesTest : public LocalizationFixture, public testing::WithParamInterface<Language> {};

TEST(LocalizedStringsKeysTest, ListsSixtyEightDistinctKeys) {
  const std::set<std::string_view> distinct(LocalizedStrings::KEYS.begin(), LocalizedStrings::KEYS.end());
  EXPECT_EQ(LocalizedStrings::KEYS.size(), 68u);
  EXPECT_EQ(distinct.size(), LocalizedStrings::KEYS.size());
}

// Distinct keys, each with a text, and as many entries as keys: the file holds exactly the listed keys.
TEST_P(LanguageFilesTest, DefinesEveryListedKeyWithATextAndNoOtherKey) {
  _localization.SetCurrentLanguage(GetParam());

  EXPECT_EQ(_localization.LanguageKeysCount(), static_cast<std::int32_t>(LocalizedStrings::KEYS.size()));
  for (std::string_view key : LocalizedStrings::KEYS)
    EXPECT_FALSE(_localization.GetLocalizedText(key).empty()) << "no text for " << key;
}

TEST_P(LanguageFilesTest, OnlyTheFormatTextsHoldAPlaceholderAndEachHoldsOne) {
  _localization.SetCurrentLanguage(GetParam());

  for (std::string_view key : LocalizedStrings::KEYS) {
    const std::string text = _localization.GetLocalizedText(key);
    const std::size_t expected = FORMAT_KEYS.contains(key) ? 1 : 0;
    EXPECT_EQ(Count(text, "{0}"), expected) << key << ": " << text;
    EXPECT_EQ(Count(text, "{"), expected) << key << ": " << text;
    EXPECT_EQ(Count(text, "}"), expected) << key << ": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageFilesTest, testing::ValuesIn(LANGUAGES),
                         [](const auto& testCase) { return LanguageName(testCase.param); });

class BuiltResourcesTest : public LocalizationFixture {};

// The game itself reads the copies the build puts beside the generated art.
TEST_F(BuiltResourcesTest, HoldBothLanguageFilesWithEveryKey) {
  Engine::Resources::SetRoot(BRIMVALE_DEFAULT_RESOURCES);
  for (Language language : LANGUAGES) {
    _localization.SetCurrentLanguage(language);
    EXPECT_EQ(_localization.LanguageKeysCount(), static_cast<std::int32_t>(LocalizedStrings::KEYS.size()))
        << LanguageName(language);
  }
}

class SpanishFileTest : public LocalizationFixture {};

TEST_F(SpanishFileTest, IsReadAsUtf8) {
  _localization.SetCurrentLanguage(Language::Spanish);
  EXPECT_EQ(_localization.GetLocalizedText("LANGUAGE"), "Espa\u00f1ol");
  EXPECT_EQ(_localization.GetLocalizedText("THREE_OF_A_KIND"), "Tr\u00edo");
  EXPECT_EQ(_localization.GetLocalizedText("FOUR_OF_A_KIND"), "P\u00f3ker");
}

}  // namespace
}  // namespace Quellory::Localization::Testing
