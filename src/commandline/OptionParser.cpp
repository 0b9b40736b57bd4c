#include "commandline/OptionParser.h"

#include "commandline/UsageError.h"

namespace Brimvale {

namespace {

bool IsHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }
bool LooksLikeOption(const std::string& text) { return text.size() > 1 && text[0] == '-'; }
bool StartsWithDashes(const std::string& text) { return text.rfind("--", 0) == 0; }

}  // namespace

OptionParser& OptionParser::Flag(const std::string& name, FlagHandler handler) {
  _flags[name] = std::move(handler);
  return *this;
}

OptionParser& OptionParser::Value(const std::string& name, ValueHandler handler) {
  _values[name] = std::move(handler);
  return *this;
}

OptionParser& OptionParser::Argument(const std::string& name, ValueHandler handler) {
  _arguments.push_back({name, std::move(handler)});
  return *this;
}

OptionParser::Outcome OptionParser::Parse(const std::vector<std::string>& arguments) const {
  for (const std::string& argument : arguments)
    if (IsHelp(argument)) return Outcome::Help;

  std::size_t plainArgumentsRead = 0;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!LooksLikeOption(argument)) {
      if (plainArgumentsRead == _arguments.size()) throw UsageError("unexpected argument '" + argument + "'");
      _arguments[plainArgumentsRead++].handler(argument);
      continue;
    }
    const std::size_t equals = StartsWithDashes(argument) ? argument.find('=') : std::string::npos;
    const std::string name = argument.substr(0, equals);
    if (auto flag = _flags.find(name); flag != _flags.end()) {
      if (equals != std::string::npos) throw UsageError(name + " takes no value");
      flag->second();
    } else if (auto option = _values.find(name); option != _values.end()) {
      std::string value;
      if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      if (value.empty() || StartsWithDashes(value)) throw UsageError(name + " needs a value");
      option->second(value);
    } else {
      throw UsageError("unknown option '" + argument + "'");
    }
  }
  if (plainArgumentsRead < _arguments.size()) throw UsageError(_arguments[plainArgumentsRead].name + " is missing");
  return Outcome::Run;
}

}  // namespace Brimvale
