/*
 * Runs CaseName over a table of texts and compares each resulting name.
 */
#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace {

TEST(CaseNameTest, KeepsLettersAndDigitsAndWritesASignOut) {
  // A minus counts as a sign only before a digit at a word's start, so "5 - 3" gives 5_3.
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"As Ks Qs Js Ts", "As_Ks_Qs_Js_Ts"},
      {"all-in above 60 blinds, draw 7", "all_in_above_60_blinds_draw_7"},
      {"-2.5 minus 1.25", "minus_2_5_minus_1_25"},
      {"5 - 3", "5_3"},
      {"Get {0}! with {0}", "Get_0_with_0"},
      {"", "empty"},
      {"{}", "empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestSupport::CaseName(c.text), c.name) << c.text;
}

}  // namespace
