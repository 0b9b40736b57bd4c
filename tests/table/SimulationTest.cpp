// holdem-sim plays a few hundred hands at the real table and counts the chips
// after every step; it must finish cleanly and report what it played.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"

namespace {

using Brimvale::Testing::RunTool;
using Brimvale::Testing::TemporaryFolder;
using Brimvale::Testing::ToolRun;

struct SimulationRun {
  int exitCode = -1;
  std::map<std::string, std::string> summary;  // "hands played" → "300"
  std::string output;
};

SimulationRun Simulate(int hands, int seed, const std::string& mode = "") {
  const ToolRun run =
      RunTool("holdem-sim", mode + " --hands " + std::to_string(hands) + " --seed " + std::to_string(seed));
  const std::string output = run.output + run.errors;
  return {run.exitCode, Brimvale::Testing::SummaryOf(output), output};
}

TEST(SimulationTest, HundredsOfHandsWithTwoSeedsKeepEveryChip) {
  for (int seed : {1, 2}) {
    SimulationRun run = Simulate(300, seed);
    ASSERT_EQ(run.exitCode, 0) << "seed " << seed << ":\n" << run.output;
    EXPECT_EQ(run.summary["hands played"], "300") << run.output;
    EXPECT_GT(std::stoll(run.summary["showdowns"]), 0) << run.output;
    EXPECT_GT(std::stoll(run.summary["hands with side pots"]), 0) << run.output;
    EXPECT_GT(std::stoll(run.summary["human actions"]), 0) << run.output;
    long long refills = std::stoll(run.summary["free-chip refills of the human"]);
    EXPECT_EQ(run.summary["chips accounted"], std::to_string(5000000 * (1 + refills)))
        << "the human's default wallet when the table opened, and every refill";
  }
}

TEST(SimulationTest, RulesOnlyPlaysTheBotsThroughTheRulesAloneKeepingEveryChip) {
  SimulationRun run = Simulate(5000, 4, "--rules-only");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary["hands played"], "5000") << run.output;
  EXPECT_GT(std::stoll(run.summary["hands with side pots"]), 0) << run.output;
  EXPECT_EQ(run.summary["chips accounted"], "0") << "what the bots brought, less what they took away";
  const std::string speed = run.output.substr(run.output.rfind('\n', run.output.size() - 2) + 1);
  EXPECT_NE(speed.find(" hands per second"), std::string::npos) << run.output;
  EXPECT_GT(std::stoll(speed), 0) << run.output;
  EXPECT_EQ(Simulate(500, 4, "--rules-only").summary["decisions"],
            Simulate(500, 4, "--rules-only").summary["decisions"]);
}

struct RefusedRun {
  std::string arguments;
  int exitCode;
  std::string message;
};

// A command line it cannot follow is a usage error (2); a place it cannot play in is a failure (1).
// Neither may end in an uncaught exception.
TEST(SimulationTest, RefusesWhatItCannotUseWithAMessage) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder / "empty");
  const std::string empty = (folder / "empty").string();
  const std::vector<RefusedRun> cases = {
      {"--hands 10abc", 2, "--hands needs a whole number from 1 to 100000000, not '10abc'"},
      {"--hands 0", 2, "--hands needs a whole number"},
      {"--hands 0x10", 2, "--hands needs a whole number"},
      {"--seed -1", 2, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
      {"--hands --seed 3", 2, "--hands needs a value"},
      {"--hands 2 extra", 2, "unexpected argument 'extra'"},
      {"--hands 2 --prefs '" + empty + "/no/such/folder/prefs.sqlite'", 1, "--prefs names a file in no folder"},
      {"--hands 2 --prefs '" + empty + "'", 1, "--prefs names no file"},
      {"--hands 2 --prefs /dev/null", 1, "--prefs names no file"},
      {"--hands 2 --resources '" + empty + "'", 1, "there is no art in"},
      {"--rules-only --monkey", 2, "--rules-only plays no screen"},
  };
  for (const RefusedRun& refused : cases) {
    SCOPED_TRACE(refused.arguments);
    const ToolRun run = RunTool("holdem-sim", refused.arguments);
    EXPECT_EQ(run.exitCode, refused.exitCode) << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors.rfind("holdem-sim: " + refused.message, 0), 0u) << run.errors;
  }
  EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST(SimulationTest, KeepsItsPreferencesInTheFileItIsGiven) {
  TemporaryFolder folder;
  const ToolRun run = RunTool("holdem-sim", "--hands 3 --prefs '" + (folder / "prefs.sqlite").string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "prefs.sqlite"));
}

}  // namespace
