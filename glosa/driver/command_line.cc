#include "glosa/driver/command_line.h"

#include <iterator>

#include "language/file_name.h"

namespace glosa {

namespace {

constexpr std::string_view OptionPrefix = "--";
constexpr std::string_view WatchOption = "--watch";
constexpr std::string_view NoWaitOption = "--no-wait";
constexpr std::string_view HeaderOption = "--header";

std::optional<MessageLayout> LayoutNamed(std::string_view argument) {
  if (argument == "--messages=console") return MessageLayout::Console;
  if (argument == "--messages=gnu") return MessageLayout::Gnu;
  if (argument == "--messages=json") return MessageLayout::Json;
  return std::nullopt;
}

std::optional<Language> LanguageNamed(std::string_view argument) {
  if (argument == "--lang=fr") return Language::French;
  if (argument == "--lang=en") return Language::English;
  return std::nullopt;
}

using Arguments = std::vector<std::string>;

bool IsOption(const std::string& argument) {
  return argument.starts_with(OptionPrefix) && argument != OptionPrefix;
}

// Takes the option at argument, and its value; false when it ends the
// options.
bool TakeOption(Arguments::const_iterator& argument, Arguments::const_iterator end,
                CommandLine& line) {
  const std::string& option = *argument;
  if (option == NoWaitOption) {
    line.NoWait = true;
  } else if (option == "--werror") {
    line.WarningsAreErrors = true;
  } else if (option == WatchOption) {
    line.Watch = true;
  } else if (option == HeaderOption || option.starts_with(std::string(HeaderOption) + "=")) {
    const bool joined = option.size() > HeaderOption.size();
    if (joined) {
      line.HeaderName = option.substr(HeaderOption.size() + 1);
    } else if (std::next(argument) != end) {
      line.HeaderName = *++argument;
    }
    if (!line.HeaderName || line.HeaderName->empty()) {
      line.OptionWithoutValue = std::string(HeaderOption);
      return false;
    }
  } else if (!LayoutNamed(option) && !LanguageNamed(option)) {
    if (option == "--help") {
      line.Help = true;
    } else if (option == "--version") {
      line.Version = true;
    } else {
      line.UnknownOption = option;
    }
    return false;
  }
  return true;
}

}  // namespace

CommandLine ParseCommandLine(const Arguments& arguments) {
  CommandLine line;
  auto argument = arguments.begin();
  for (; argument != arguments.end() && argument->starts_with(OptionPrefix); ++argument) {
    if (*argument == OptionPrefix) {
      ++argument;
      break;
    }
    if (!TakeOption(argument, arguments.end(), line)) return line;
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

Wording WordingAsked(const Arguments& arguments) {
  Wording wording;
  for (auto argument = arguments.begin(); argument != arguments.end() && IsOption(*argument);
       ++argument) {
    if (const auto layout = LayoutNamed(*argument)) wording.Layout = *layout;
    if (const auto language = LanguageNamed(*argument)) wording.Words = *language;
    if (*argument == HeaderOption && std::next(argument) != arguments.end()) ++argument;
  }
  return wording;
}

bool SourceExists(Host& host, std::string_view name) {
  return host.GetAttributes(name);
}

}  // namespace glosa
