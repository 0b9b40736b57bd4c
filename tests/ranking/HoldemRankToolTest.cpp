#include <gtest/gtest.h>

#include <string>

#include "support/ToolRun.h"

namespace {

using Brimvale::Testing::RunTool;
using Brimvale::Testing::ToolRun;

ToolRun RunRankTool(const std::string& input) { return RunTool("holdem-rank", "", input); }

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
