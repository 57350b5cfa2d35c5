#include "glosa/driver/command_line.h"

namespace glosa {

namespace {

constexpr std::string_view OptionPrefix = "--";

// Takes one option; false when it ends the options.
bool TakeOption(const std::string& argument, CommandLine& line) {
  if (argument == "--no-wait") {
    line.NoWait = true;
    return true;
  }
  if (argument == "--help") {
    line.Help = true;
  } else if (argument == "--version") {
    line.Version = true;
  } else {
    line.UnknownOption = argument;
  }
  return false;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  auto argument = arguments.begin();
  for (; argument != arguments.end() && argument->starts_with(OptionPrefix); ++argument) {
    if (*argument == OptionPrefix) {
      ++argument;
      break;
    }
    if (!TakeOption(*argument, line)) return line;
  }
  line.Names.assign(argument, arguments.end());
  return line;
}

bool SourceExists(Host& host, std::string_view name) {
  return host.GetAttributes(name);
}

}  // namespace glosa
