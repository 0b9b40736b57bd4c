#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ToolRun.h"

namespace {

using Brimvale::Testing::RunTool;
using Brimvale::Testing::ToolRun;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The category counts, best first, then the seconds the ranking took.
void ExpectCounts(const ToolRun& run, const std::vector<std::string>& counts) {
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> lines = Lines(run.output);
  ASSERT_EQ(lines.size(), counts.size() + 1) << run.output;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end() - 1), counts);
  std::size_t parsed = 0;
  EXPECT_GE(std::stod(lines.back(), &parsed), 0.0);
  EXPECT_EQ(parsed, lines.back().size()) << lines.back();
}

TEST(HoldemEnumerateToolTest, CountsEveryFiveCardHandByCategory) {
  ExpectCounts(RunTool("holdem-enumerate", "5"),
               {"RoyalFlush 4", "StraightFlush 36", "FourOfAKind 624", "FullHouse 3744", "Flush 5108", "Straight 10200",
                "ThreeOfAKind 54912", "TwoPair 123552", "Pair 1098240", "HighCard 1302540"});
}

// All 133,784,560 seven-card hands through the hold'em ranker: seconds in the release build. The
// sanitizers would take half a minute over it to watch the code the ranker's own tests and every
// hand the table tests deal already run under them: the count is checked without them.
TEST(HoldemEnumerateToolTest, CountsEverySevenCardHandByCategory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "counted in the build without sanitizers";
#endif
  ExpectCounts(RunTool("holdem-enumerate", "7"),
               {"RoyalFlush 4324", "StraightFlush 37260", "FourOfAKind 224848", "FullHouse 3473184", "Flush 4047644",
                "Straight 6180020", "ThreeOfAKind 6461620", "TwoPair 31433400", "Pair 58627800", "HighCard 23294460"});
}

TEST(HoldemEnumerateToolTest, RefusesAnyOtherCardCount) {
  for (const char* arguments : {"", "6", "five", "5 7", "05"}) {
    const ToolRun run = RunTool("holdem-enumerate", arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_EQ(run.output, "") << arguments;
    EXPECT_NE(run.errors.find("holdem-enumerate --help"), std::string::npos) << arguments;
  }
}

}  // namespace
