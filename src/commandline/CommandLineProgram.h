#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commandline/OptionParser.h"

namespace Brimvale {

// The frame of a program's main: it answers --help with the usage on standard output, reports a command line
// it cannot follow on standard error with exit status 2, and any other failure that escapes with status 1.
class CommandLineProgram {
 public:
  static constexpr int FAILURE_EXIT_CODE = 1;
  static constexpr int USAGE_EXIT_CODE = 2;
  using Work = std::function<int()>;

  CommandLineProgram(std::string name, std::string usage);

  static std::vector<std::string> Arguments(int argc, char** argv);

  // Parses the arguments, then does the work unless help was asked for; returns the exit status.
  int Run(const OptionParser& options, const std::vector<std::string>& arguments, const Work& work) const;
  // Does the work, turning whatever escapes from it into a message and an exit status.
  int Run(const Work& work) const;
  // Prints the usage on standard output; returns the exit status of a run that asked for it.
  int ShowUsage() const;

 private:
  std::string _name;
  std::string _usage;
};

}  // namespace Brimvale
