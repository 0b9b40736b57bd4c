#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Brimvale::Testing {

struct ToolRun {
  std::string output;
  std::string errors;
  int exitCode;
};

// Runs build/bin/<tool> with the arguments and the given standard input, in the
// given working folder (or this one), and collects what it wrote and how it ended.
inline ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& input = "",
                       const std::filesystem::path& workingFolder = {}) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (tool + "-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path inputFile = folder / "input.txt";
  const std::filesystem::path errorFile = folder / "errors.txt";
  std::ofstream(inputFile) << input;

  const std::string changeFolder = workingFolder.empty() ? "" : "cd '" + workingFolder.string() + "' && ";
  const std::string command = changeFolder + std::string(BRIMVALE_BIN_DIR) + "/" + tool + " " + arguments + " < '" +
                              inputFile.string() + "' 2> '" + errorFile.string() + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("could not start " + command);
  ToolRun run;
  char buffer[4096];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, read);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream errors(errorFile);
  run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(folder);
  return run;
}

// The "name: value" lines a tool ends its run with, by name: "hands played" → "300".
inline std::map<std::string, std::string> SummaryOf(const std::string& output) {
  std::map<std::string, std::string> summary;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (const auto colon = line.find(": "); colon != std::string::npos)
      summary[line.substr(0, colon)] = line.substr(colon + 2);
  return summary;
}

}  // namespace Brimvale::Testing
