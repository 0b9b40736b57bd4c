// holdem-botbench plays a short run through the rules and at the real table: it ends cleanly with
// its last line in the promised shape (the program itself fails when the chips stop adding up),
// and refuses a level or a strategy it does not know.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/ToolRun.h"

namespace {

Brimvale::Testing::ToolRun Bench(const std::string& arguments) {
  return Brimvale::Testing::RunTool("holdem-botbench", arguments);
}

std::string LastLine(const std::string& output) {
  std::string trimmed = output.substr(0, output.find_last_not_of('\n') + 1);
  return trimmed.substr(trimmed.find_last_of('\n') + 1);
}

TEST(BotBenchTest, EveryStrategyPlaysEveryLevelAndEndsWithTheLineOfItsResult) {
  const std::regex shape(
      R"(([a-z-]+) vs (\w+): [+-]\d+\.\d bb/100, 95% interval \[[+-]\d+\.\d, [+-]\d+\.\d\], 60 hands)");
  for (const char* level : {"Classic", "Steady", "Sharp"})
    for (const char* strategy : {"check-call", "all-in", "tag", "equity"}) {
      const Brimvale::Testing::ToolRun run =
          Bench(std::string("--opponents ") + level + " --strategy " + strategy + " --hands 30 --seeds 2");
      ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
      std::smatch match;
      const std::string last = LastLine(run.output);
      ASSERT_TRUE(std::regex_match(last, match, shape)) << last;
      EXPECT_EQ(match[1], strategy);
      EXPECT_EQ(match[2], level);
    }
}

TEST(BotBenchTest, TheRealTablePlaysTheSameRun) {
  const Brimvale::Testing::ToolRun run = Bench("--opponents Sharp --strategy tag --hands 30 --seeds 1 --real-table");
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_TRUE(std::regex_match(LastLine(run.output), std::regex(R"(tag vs Sharp: .* 30 hands)")))
      << run.output << run.errors;
}

// Everything but the speed, which the clock decides.
std::string WithoutSpeed(const std::string& output) {
  return std::regex_replace(output, std::regex(R"(\d+ hands a second\n)"), "");
}

TEST(BotBenchTest, TheSameSeedsPlayTheSameHands) {
  for (const char* table : {"", " --real-table"}) {
    const std::string arguments =
        std::string("--opponents Sharp --strategy equity --hands 40 --seeds 2 --first-seed 5") + table;
    const std::string first = WithoutSpeed(Bench(arguments).output);
    EXPECT_NE(first.find("seed 6:"), std::string::npos) << first;
    EXPECT_EQ(WithoutSpeed(Bench(arguments).output), first);
  }
}

TEST(BotBenchTest, AnUnknownLevelOrStrategyIsAUsageError) {
  EXPECT_EQ(Bench("--opponents Clever --strategy tag").exitCode, 2);
  EXPECT_EQ(Bench("--opponents Steady --strategy bluff").exitCode, 2);
  EXPECT_EQ(Bench("--strategy tag").exitCode, 2);
}

}  // namespace
