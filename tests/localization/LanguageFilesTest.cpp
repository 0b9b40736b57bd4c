#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationFixture.h"
#include "localization/LocalizedStrings.h"

namespace Quellory::Localization::Testing {
namespace {

using Brimvale::LocalizedStrings;

std::vector<Language> AllLanguages() {
  std::vector<Language> languages;
  for (const LanguageRow& row : Languages()) languages.push_back(row.language);
  return languages;
}

// The texts that receive arguments, and how many: "{0}", "{1}" and so on, each once.
const std::map<std::string_view, std::size_t> FORMAT_KEYS = {{"WATCH_AD_IN", 1},
                                                             {"FREE_CHIPS_IN", 1},
                                                             {"GET_FREE_CHIPS", 1},
                                                             {"TOTAL_IN_PLAY", 1},
                                                             {"RAISE_TOTAL", 1},
                                                             {"HAND_NUMBER", 1},
                                                             {"HAND_HIGH_CARD_OF", 1},
                                                             {"HAND_PAIR_OF", 1},
                                                             {"HAND_TWO_PAIR_OF", 2},
                                                             {"HAND_THREE_OF_A_KIND_OF", 1},
                                                             {"HAND_STRAIGHT_OF", 1},
                                                             {"HAND_FLUSH_OF", 1},
                                                             {"HAND_FULL_HOUSE_OF", 2},
                                                             {"HAND_FOUR_OF_A_KIND_OF", 1},
                                                             {"HAND_STRAIGHT_FLUSH_OF", 1},
                                                             {"HAND_WITH_KICKER", 2},
                                                             {"YOU_WIN_WITH", 2},
                                                             {"PLAYER_WINS_WITH", 3},
                                                             {"MAIN_POT", 1},
                                                             {"SIDE_POT", 2},
                                                             {"SPLIT_POT", 1},
                                                             {"PEEK_HINT_PRICE", 1},
                                                             {"HISTORY_PLAYER_WINS", 2},
                                                             {"HISTORY_YOU_WIN", 1},
                                                             {"FILE_MISSING_OR_DAMAGED", 1},
                                                             {"OUT_OF_CHIPS_NOTE", 1}};

// Counts matches that do not overlap, resuming the search just past each one: "{0} and {0}" holds
// "{0}" twice. The part must not be empty, because an empty one would be found again at the same
// position and the loop would not end.
std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class LanguageFilesTest : public LocalizationFixture, public testing::WithParamInterface<Language> {};

// The 52 keys of the game's screens, and 108 more that tell the player more: the house advert and the
// lobby's subtitle, the four-colour deck, the pace, the stakes, the results, leaving a hand, the peek hint,
// the statistics, the key caps, the hand history, the out-of-chips panel, the notice about saving, the
// page's screen for a game open in another tab and its word for a damaged file, the opponents' levels and
// the bots' personalities.
TEST(LocalizedStringsKeysTest, ListsOneHundredAndSixtyOneDistinctKeys) {
  const std::set<std::string_view> distinct(LocalizedStrings::KEYS.begin(), LocalizedStrings::KEYS.end());
  EXPECT_EQ(LocalizedStrings::KEYS.size(), 161u);
  EXPECT_EQ(distinct.size(), LocalizedStrings::KEYS.size());
}

// Distinct keys, each with a text, and as many entries as keys: the file holds exactly the listed keys.
TEST_P(LanguageFilesTest, DefinesEveryListedKeyWithATextAndNoOtherKey) {
  _localization.SetCurrentLanguage(GetParam());

  // The cast gives both sides the same signed type for the comparison.
  EXPECT_EQ(_localization.LanguageKeysCount(), static_cast<std::int32_t>(LocalizedStrings::KEYS.size()));
  // A key missing from the file also reads as an empty text, so this one check catches both a
  // missing key and a blank value.
  for (std::string_view key : LocalizedStrings::KEYS)
    EXPECT_FALSE(_localization.GetLocalizedText(key).empty()) << "no text for " << key;
}

TEST_P(LanguageFilesTest, OnlyTheFormatTextsHoldPlaceholdersAndEachHoldsEveryArgumentOnce) {
  _localization.SetCurrentLanguage(GetParam());

  for (std::string_view key : LocalizedStrings::KEYS) {
    const std::string text = _localization.GetLocalizedText(key);
    // A key that is not in FORMAT_KEYS expects zero arguments, and so may not hold a single brace.
    const auto format = FORMAT_KEYS.find(key);
    const std::size_t arguments = format == FORMAT_KEYS.end() ? 0 : format->second;
    // The placeholder is built from one digit, which works for up to ten arguments per text.
    for (std::size_t i = 0; i < arguments; ++i)
      EXPECT_EQ(Count(text, std::string{'{', static_cast<char>('0' + i), '}'}), 1u) << key << ": " << text;
    // With each expected placeholder found once, the brace total rules out extra ones.
    // HAND_TWO_PAIR_OF expects 2: a text with "{0}", "{1}" and a stray "{2}" passes the loop above
    // but has three opening braces.
    EXPECT_EQ(Count(text, "{"), arguments) << key << ": " << text;
    // Counted separately so that an unmatched closing brace is caught too.
    EXPECT_EQ(Count(text, "}"), arguments) << key << ": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFilesTest, testing::ValuesIn(AllLanguages()),
                         [](const auto& testCase) { return LanguageName(testCase.param); });

class BuiltResourcesTest : public LocalizationFixture {};

// The game itself reads the copies the build puts beside the generated art.
TEST_F(BuiltResourcesTest, HoldEveryLanguageFileWithEveryKey) {
  Engine::Resources::SetRoot(BRIMVALE_DEFAULT_RESOURCES);
  for (Language language : AllLanguages()) {
    _localization.SetCurrentLanguage(language);
    EXPECT_EQ(_localization.LanguageKeysCount(), static_cast<std::int32_t>(LocalizedStrings::KEYS.size()))
        << LanguageName(language);
  }
}

// A language file is a language only with its row in the list: one without would never be offered.
TEST(LanguageListTest, NamesEveryLanguageFileAndEachFileOnce) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(SourceResources() / "Localization"))
    files.insert(entry.path().filename().string());
  std::set<std::string> listed;
  std::set<std::int32_t> values;
  for (const LanguageRow& row : Languages()) {
    listed.insert(row.file);
    values.insert(static_cast<std::int32_t>(row.language));
  }
  EXPECT_EQ(listed, files);
  EXPECT_EQ(listed.size(), Languages().size()) << "a file listed twice";
  EXPECT_EQ(values.size(), Languages().size()) << "a stored value given twice";
}

class SpanishFileTest : public LocalizationFixture {};

// The comparison is byte for byte, so it fails if the file is saved in another encoding or if its
// multi-byte letters are converted on the way in.
TEST_F(SpanishFileTest, IsReadAsUtf8) {
  _localization.SetCurrentLanguage(Language::Spanish);
  EXPECT_EQ(_localization.GetLocalizedText("LANGUAGE"), "Espa\u00f1ol");
  EXPECT_EQ(_localization.GetLocalizedText("THREE_OF_A_KIND"), "Tr\u00edo");
  EXPECT_EQ(_localization.GetLocalizedText("FOUR_OF_A_KIND"), "P\u00f3ker");
}

}  // namespace
}  // namespace Quellory::Localization::Testing
