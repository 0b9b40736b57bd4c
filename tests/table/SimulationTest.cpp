// holdem-sim plays a few hundred hands at the real table and counts the chips
// after every step; it must finish cleanly and report what it played.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace {

struct SimulationRun {
  int exitCode = -1;
  std::map<std::string, std::string> summary;  // "hands played" → "300"
  std::string output;
};

SimulationRun Simulate(int hands, int seed) {
  std::string command = std::string(BRIMVALE_BIN_DIR) + "/holdem-sim --hands " + std::to_string(hands) +
                        " --seed " + std::to_string(seed) + " 2>&1";
  SimulationRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    auto colon = line.find(": ");
    if (colon != std::string::npos) run.summary[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return run;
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

}  // namespace
