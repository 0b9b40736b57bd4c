#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

struct ToolRun {
  std::string output;
  std::string errors;
  int exitCode;
};

// Runs build/bin/holdem-rank with the given standard input.
ToolRun RunRankTool(const std::string& input) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("holdem-rank-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path inputFile = folder / "hands.txt";
  const std::filesystem::path errorFile = folder / "errors.txt";
  std::ofstream(inputFile) << input;

  const std::string command = std::string(BRIMVALE_BIN_DIR) + "/holdem-rank < '" + inputFile.string() + "' 2> '" +
                              errorFile.string() + "'";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("could not start " + command);
  char buffer[4096];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, read);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream errors(errorFile);
  run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(folder);
  return run;
}

TEST(HoldemRankToolTest, PrintsCategoryValueAndTheBestFiveForEachHand) {
  const ToolRun run = RunRankTool(
      "As Ks Qs Js Ts\n"
      "2c 3d 4h 9s Kc Ad 5s\n"
      "Jd Ah 10c Kd Qd 7s\n"
      "\n"
      "7s 5h 4d 3c 2s\n");
  EXPECT_EQ(run.output,
            "RoyalFlush 7200000 As Ks Qs Js Ts\n"
            "Straight 3403673 Ad 5s 4h 3d 2c\n"
            "Straight 3776012 Ah Kd Qd Jd Tc\n"
            "HighCard 283460 7s 5h 4d 3c 2s\n");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(HoldemRankToolTest, ReportsEachBadLineByNumberAndGoesOn) {
  const ToolRun run = RunRankTool(
      "As Ks Qs Js Ts\n"
      "As Ks Qs Js\n"
      "As Ks Qs Js Xs\n"
      "As As Qs Js Ts\n"
      "9h 9d 9c 2s 2h\n");
  EXPECT_EQ(run.output,
            "RoyalFlush 7200000 As Ks Qs Js Ts\n"
            "FullHouse 5172234 9h 9d 9c 2s 2h\n");
  EXPECT_NE(run.errors.find("line 2: "), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("line 3: \"Xs\" is not a card"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("line 4: Cards can not repeat in a poker hand."), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("line 1:"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("line 5:"), std::string::npos) << run.errors;
  EXPECT_NE(run.exitCode, 0);
}

}  // namespace
