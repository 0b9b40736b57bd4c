// holdem-sim --monkey plays every screen at random for a short while and
// judges the wallet after every frame: it must finish cleanly, have gone
// everywhere, and play the same run again for the same seed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/ToolRun.h"

namespace {

// exitCode stays -1 when the pipe cannot be opened or the command ends without a normal exit.
struct MonkeyRun {
  int exitCode = -1;
  std::string output;
  std::map<std::string, std::string> summary;  // "frames" → "20000"
};

MonkeyRun RunSimulation(const std::string& arguments) {
  const Brimvale::Testing::ToolRun run = Brimvale::Testing::RunTool("holdem-sim", arguments);
  const std::string output = run.output + run.errors;
  return {run.exitCode, output, Brimvale::Testing::SummaryOf(output)};
}

MonkeyRun RunMonkey(long long frames, int seed) {
  return RunSimulation("--monkey --frames " + std::to_string(frames) + " --seed " + std::to_string(seed));
}

// -1 marks a line that was not printed, so a check for more than 0 fails instead of throwing.
long long Count(const MonkeyRun& run, const std::string& line) {
  auto found = run.summary.find(line);
  return found == run.summary.end() ? -1 : std::stoll(found->second);
}

TEST(MonkeyRunTest, EveryFrameOfAShortRunKeepsTheWalletRules) {
  constexpr long long FRAMES = 20000;
  for (int seed : {1, 2}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const MonkeyRun run = RunMonkey(FRAMES, seed);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run, "frames"), FRAMES);
    for (const char* screen : {"Lobby ", "HoldemPoker ", "Help ", "Settings ", "Store "})
      EXPECT_NE(run.summary.at("screens opened").find(screen), std::string::npos) << run.output;
    EXPECT_GT(Count(run, "gestures in first frames"), 0) << run.output;
    EXPECT_GT(Count(run, "wall clock settings"), 0) << run.output;
    EXPECT_GT(Count(run, "screen turns"), 0) << run.output;
    EXPECT_GT(Count(run, "table visits"), 0) << run.output;
  }
}

// The monkey reaches the house advert and meets it every way a player does: it watches some to the
// end, each paid once and judged by the audit, skips some and leaves some half way.
TEST(MonkeyRunTest, TheMonkeyWatchesSkipsAndLeavesAdvertsAndEveryOneWatchedIsPaid) {
  const MonkeyRun run = RunMonkey(100000, 1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_GT(Count(run, "adverts watched to the end"), 0) << run.output;
  EXPECT_GT(Count(run, "adverts skipped"), 0) << run.output;
  EXPECT_GT(Count(run, "adverts left half way"), 0) << run.output;
  EXPECT_EQ(Count(run, "adverts paid"), Count(run, "adverts watched to the end")) << run.output;
}

TEST(MonkeyRunTest, TheSameSeedPlaysTheSameRun) {
  // Whole outputs are compared, so anything that differs from run to run, such as the time taken,
  // would break this if it were printed.
  const MonkeyRun first = RunMonkey(3000, 5), again = RunMonkey(3000, 5), other = RunMonkey(3000, 6);
  EXPECT_EQ(first.output, again.output);
  EXPECT_NE(first.output, other.output);
}

TEST(MonkeyRunTest, FramesWithoutTheMonkeyAreAUsageError) {
  const MonkeyRun run = RunSimulation("--frames 10");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--frames counts the monkey's frames"), std::string::npos) << run.output;
}

}  // namespace
