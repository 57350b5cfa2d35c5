#include "glosa/driver/command_line.h"

#include "language/file_name.h"

namespace glosa {

namespace {

constexpr std::string_view OptionPrefix = "--";
constexpr std::string_view WatchOption = "--watch";
constexpr std::string_view NoWaitOption = "--no-wait";

// Takes one option; false when it ends the options.
bool TakeOption(const std::string& argument, CommandLine& line) {
  if (argument == NoWaitOption) {
    line.NoWait = true;
    return true;
  }
  if (argument == WatchOption) {
    line.Watch = true;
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
  line.NamesStart = static_cast<std::size_t>(argument - arguments.begin());
  line.Names.assign(argument, arguments.end());
  return line;
}

std::string SourceNameOf(const CommandLine& line) {
  return DefaultExtension(line.Names.at(0), SourceExtension, false);
}

bool AsksToWatch(const CommandLine& line) {
  return line.Watch && !line.Help && !line.Version && !line.UnknownOption && !line.Names.empty();
}

std::vector<std::string> CompileArguments(const std::vector<std::string>& arguments,
                                          const CommandLine& line) {
  std::vector<std::string> compile{std::string(NoWaitOption)};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i >= line.NamesStart || arguments[i] != WatchOption) compile.push_back(arguments[i]);
  }
  return compile;
}

bool SourceExists(Host& host, std::string_view name) {
  return host.GetAttributes(name);
}

}  // namespace glosa
