#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Brimvale {

// Reads a program's command line: flags ("--timing"), options with a value ("--seed 7" or "--seed=7") and
// plain arguments in a fixed order ("DIR"). "--help" and "-h" ask for the usage. A value is never empty and
// never starts with "--", so an option whose value is missing cannot swallow the option after it.
// Throws UsageError for anything it cannot follow.
class OptionParser {
 public:
  using FlagHandler = std::function<void()>;
  using ValueHandler = std::function<void(const std::string& value)>;
  enum class Outcome { Run, Help };

  OptionParser& Flag(const std::string& name, FlagHandler handler);
  OptionParser& Value(const std::string& name, ValueHandler handler);
  // A plain argument that must be given, after those declared before it.
  OptionParser& Argument(const std::string& name, ValueHandler handler);

  Outcome Parse(const std::vector<std::string>& arguments) const;

 private:
  struct PlainArgument {
    std::string name;
    ValueHandler handler;
  };

  std::map<std::string, FlagHandler> _flags;
  std::map<std::string, ValueHandler> _values;
  std::vector<PlainArgument> _arguments;
};

}  // namespace Brimvale
