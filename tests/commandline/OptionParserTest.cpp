#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commandline/OptionParser.h"
#include "commandline/UsageError.h"

namespace {

using Brimvale::OptionParser;
using Brimvale::UsageError;

// A program with a flag, a value option and two plain arguments, recording what it was told.
struct Recorder {
  std::vector<std::string> told;
  OptionParser parser;

  Recorder() {
    parser.Flag("--quiet", [this] { told.push_back("quiet"); })
        .Value("--out", [this](const std::string& v) { told.push_back("out=" + v); })
        .Argument("FIRST", [this](const std::string& v) { told.push_back("first=" + v); })
        .Argument("SECOND", [this](const std::string& v) { told.push_back("second=" + v); });
  }
};

TEST(OptionParser, ReadsFlagsValuesAndPlainArgumentsInOrder) {
  Recorder recorder;
  EXPECT_EQ(recorder.parser.Parse({"a", "--out", "x=1", "--quiet", "-", "--out=-y"}), OptionParser::Outcome::Run);
  EXPECT_EQ(recorder.told, (std::vector<std::string>{"first=a", "out=x=1", "quiet", "second=-", "out=-y"}));
}

TEST(OptionParser, HelpAnywhereIsAnsweredBeforeAnythingIsRead) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--no-such", "--help"}, {"a", "b", "c", "-h"}}) {
    Recorder recorder;
    EXPECT_EQ(recorder.parser.Parse(arguments), OptionParser::Outcome::Help);
    EXPECT_TRUE(recorder.told.empty());
  }
}

TEST(OptionParser, RefusesWithAMessageNamingTheProblem) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"a"}, "SECOND is missing"},
      {{}, "FIRST is missing"},
      {{"a", "b", "c"}, "unexpected argument 'c'"},
      {{"a", "b", "-q"}, "unknown option '-q'"},
      {{"a", "b", "--out"}, "--out needs a value"},
      {{"a", "b", "--out="}, "--out needs a value"},
      {{"a", "b", "--out", ""}, "--out needs a value"},
      {{"--out", "--quiet", "a", "b"}, "--out needs a value"},
      {{"a", "b", "--quiet=yes"}, "--quiet takes no value"},
      {{"a", "b", "--quie"}, "unknown option '--quie'"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(message);
    Recorder recorder;
    try {
      recorder.parser.Parse(arguments);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

}  // namespace
