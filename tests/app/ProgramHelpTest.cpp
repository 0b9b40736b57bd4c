// Every program of the build answers --help and -h the same way: its usage on
// standard output, exit status 0, and nothing written anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"

namespace {

using Brimvale::Testing::RunTool;
using Brimvale::Testing::TemporaryFolder;
using Brimvale::Testing::ToolRun;

class ProgramHelpTest : public testing::TestWithParam<const char*> {};

TEST_P(ProgramHelpTest, PrintsTheUsageAndCreatesNothing) {
  const std::string program = GetParam();
  for (const char* help : {"--help", "-h", "--seed 3 --help"}) {
    SCOPED_TRACE(help);
    TemporaryFolder folder;
    const ToolRun run = RunTool(program, help, "", folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output.rfind("Usage: " + program, 0), 0u) << run.output;
    EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "nothing is written for a question";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramHelpTest,
                         testing::Values("holdem", "holdem-sim", "holdem-rank", "holdem-enumerate", "holdem-photos",
                                         "holdem-assets", "holdem-currencies"),
                         [](const testing::TestParamInfo<const char*>& testCase) {
                           std::string name = testCase.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
