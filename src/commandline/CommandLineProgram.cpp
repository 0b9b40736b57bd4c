#include "commandline/CommandLineProgram.h"

#include <exception>
#include <iostream>

#include "commandline/UsageError.h"

namespace Brimvale {

CommandLineProgram::CommandLineProgram(std::string name, std::string usage)
    : _name(std::move(name)), _usage(std::move(usage)) {}

std::vector<std::string> CommandLineProgram::Arguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

int CommandLineProgram::Run(const OptionParser& options, const std::vector<std::string>& arguments,
                            const Work& work) const {
  return Run([&] { return options.Parse(arguments) == OptionParser::Outcome::Help ? ShowUsage() : work(); });
}

int CommandLineProgram::Run(const Work& work) const {
  try {
    return work();
  } catch (const UsageError& error) {
    std::cout.flush();
    std::cerr << _name << ": " << error.what() << "\nTry '" << _name << " --help' for the options.\n";
    return USAGE_EXIT_CODE;
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << _name << ": " << error.what() << "\n";
    return FAILURE_EXIT_CODE;
  }
}

int CommandLineProgram::ShowUsage() const {
  std::cout << _usage;
  return 0;
}

}  // namespace Brimvale
