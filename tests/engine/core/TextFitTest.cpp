// A long text shrinks to its width down to the floor, and past the floor shows its shortened
// form; measured with the fixed metrics (a bold code point is 0.6 of the size wide).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextFit.h"

namespace {

using Engine::TextFit;

std::string FirstFive(const std::string& text) { return text.substr(0, 5); }
std::string FirstTwo(const std::string& text) { return text.substr(0, 2); }
std::string FirstOne(const std::string& text) { return text.substr(0, 1); }

TEST(TextFitTest, ShrinksToTheWidthThenShortensPastTheFloor) {
  const std::string ten = "1234567890";  // 60 wide at size 10
  struct Case {
    const char* what;
    TextFit fit;
    float maxWidth;
    std::string text;
    float size;
  };
  for (const Case& c :
       {Case{"no fit asked", {0, {FirstTwo}}, 30, ten, 10}, Case{"room enough", {4, {FirstTwo}}, 60, ten, 10},
        Case{"shrunk, above the floor", {4, {FirstTwo}}, 30, ten, 5},
        Case{"shortened at its own size", {6, {FirstTwo}}, 30, "12", 10},
        Case{"the first shorter form that fits", {6, {FirstFive, FirstTwo, FirstOne}}, 15, "12", 10},
        Case{"none fits: the shortest, at the floor", {6, {FirstFive, FirstTwo}}, 6, "12", 6},
        Case{"nothing shorter: left at the floor", {6, {}}, 30, ten, 6}}) {
    TextFit::Shown shown = c.fit.Apply(ten, 10, true, c.maxWidth);
    EXPECT_EQ(shown.text, c.text) << c.what;
    EXPECT_FLOAT_EQ(shown.size, c.size) << c.what;
  }
}

TEST(TextFitTest, WorksInWorldUnitsMeasuredAtTheirPointSize) {
  // 0.3 units high at 72 points a unit: 21.6 points, 129.6 points wide for ten code points.
  TextFit fit{0.1f, {FirstTwo}};
  TextFit::Shown shown = fit.Apply("1234567890", 0.3f, true, 0.9f, 72);
  EXPECT_EQ(shown.text, "1234567890");
  EXPECT_NEAR(shown.size, 0.15f, 1e-4f);
}

}  // namespace
