/*
 * Checks LocalizedStrings from two sides: the properties, which look their key up in the shared
 * Localization, and Format, which puts arguments into numbered placeholders. The property tests
 * use the fixture because a language has to be loaded before they are read. The tables for Format
 * pass their patterns directly and need no language.
 */
#include <gtest/gtest.h>

#include <string>

#include "localization/LocalizationFixture.h"
#include "localization/LocalizedStrings.h"
#include "support/CaseNames.h"

namespace Quellory::Localization::Testing {
namespace {

using Brimvale::LocalizedStrings;

class LocalizedStringsTest : public LocalizationFixture {};

TEST_F(LocalizedStringsTest, PropertiesReadTheirKeyInTheLanguageCurrentAtEachRead) {
  EXPECT_EQ(LocalizedStrings::PLAY(), "Play");
  EXPECT_EQ(LocalizedStrings::ACTION_ALL_IN(), "All In");

  // Nothing is refreshed after this call: a property that kept its first text would still answer
  // in English below.
  _localization.CycleNextLanguage();

  EXPECT_EQ(LocalizedStrings::PLAY(), "Jugar");
  EXPECT_EQ(LocalizedStrings::ROYAL_FLUSH(), "Escalera real");
}

TEST_F(LocalizedStringsTest, KeyMissingFromTheLanguageReadsEmpty) {
  UseLanguageFile(Language::English, "PLAY,Play\n");
  // Writing the file is not enough; until this call the properties would still read the committed
  // texts.
  _localization.SetCurrentLanguage(Language::English);

  EXPECT_EQ(LocalizedStrings::PLAY(), "Play");
  EXPECT_EQ(LocalizedStrings::BACK(), "");
}

TEST_F(LocalizedStringsTest, FormatTextsTakeTheirArgument) {
  _localization.SetCurrentLanguage(Language::Spanish);

  EXPECT_EQ(LocalizedStrings::Format(LocalizedStrings::WATCH_AD_IN(), "59:59"), "V\u00eddeo en 59:59");
  EXPECT_EQ(LocalizedStrings::Format(LocalizedStrings::FREE_CHIPS_IN(), "03:59:59"), "Espera 03:59:59");
}

struct FormatCase {
  const char* pattern;
  const char* argument;
  const char* text;
};

class LocalizedFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(LocalizedFormatTest, ReplacesEveryPlaceholderWithTheArgument) {
  EXPECT_EQ(LocalizedStrings::Format(GetParam().pattern, GetParam().argument), GetParam().text);
}

// The last case passes "{0}" as the argument: inserted text is not searched again, so it stays in
// the result as it is. A pattern without a placeholder ignores its argument.
INSTANTIATE_TEST_SUITE_P(Patterns, LocalizedFormatTest,
                         testing::Values(FormatCase{"Collect {0}", "$25,000", "Collect $25,000"},
                                         FormatCase{"{0} left", "00:59", "00:59 left"}, FormatCase{"{0}", "", ""},
                                         FormatCase{"{0} and {0}", "x", "x and x"},
                                         FormatCase{"No placeholder", "x", "No placeholder"},
                                         FormatCase{"Get {0}!", "{0}", "Get {0}!"}),
                         [](const testing::TestParamInfo<FormatCase>& testCase) {
                           // The name is built from both pattern and argument, since cases may
                           // share one of them and test names must be unique.
                           return TestSupport::CaseName(std::string(testCase.param.pattern) + " with " +
                                                        testCase.param.argument);
                         });

// Texts of several arguments fill each "{i}" in its place, whatever the order in the text.
TEST(LocalizedFormatArgumentsTest, FillsEachPlaceholderWithItsOwnArgument) {
  // The third argument looks like a placeholder but stays "{1}" instead of turning into "$40".
  EXPECT_EQ(LocalizedStrings::Format("{0} wins {1} with {2}", {"You", "$40", "{1}"}), "You wins $40 with {1}");
  EXPECT_EQ(LocalizedStrings::Format("{1} de {0}", {"Reyes", "Pareja"}), "Pareja de Reyes");
  // Two arguments fill indexes 0 and 1, so "{2}" has no argument and is left in the text.
  EXPECT_EQ(LocalizedStrings::Format("{0} and {2}", {"a", "b"}), "a and {2}");
}

}  // namespace
}  // namespace Quellory::Localization::Testing
