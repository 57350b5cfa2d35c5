/*
 * Turns the arguments of a run into a CommandLine and, in a separate scan, into the Wording of its
 * reports. Both scans step through the options with ReadOption, which moves their index past a
 * value in its own argument, so that it is not taken for the first name. ParseCommandLine stops at
 * an option that TakeOption refuses, while WordingAsked reads on, so a later --lang still words
 * the refusal of an earlier option. CompileArguments relies on the NamesStart of a parse of the
 * same arguments.
 */
#include "glosa/driver/command_line.h"

#include <array>

#include "language/file_name.h"

namespace glosa {

namespace {

constexpr std::string_view OptionPrefix = "--";
constexpr std::string_view WatchOption = "--watch";
constexpr std::string_view NoWaitOption = "--no-wait";
constexpr std::string_view HeaderOption = "--header";
constexpr std::string_view MessagesOption = "--messages";
constexpr std::string_view LangOption = "--lang";
// ReadOption splits only the options listed here at '='. A new option with a value must be added,
// or its value stays part of its name.
constexpr std::array<std::string_view, 3> OptionsWithValues{HeaderOption, MessagesOption,
                                                            LangOption};

std::optional<MessageLayout> LayoutNamed(std::string_view value) {
  if (value == "console") return MessageLayout::Console;
  if (value == "gnu") return MessageLayout::Gnu;
  if (value == "json") return MessageLayout::Json;
  return std::nullopt;
}

std::optional<Language> LanguageNamed(std::string_view value) {
  if (value == "fr") return Language::French;
  if (value == "en") return Language::English;
  return std::nullopt;
}

using Arguments = std::vector<std::string>;

bool IsOption(std::string_view argument) {
  return argument.starts_with(OptionPrefix) && argument != OptionPrefix;
}

// One option as typed, with its value, if it takes one.
struct OptionRead {
  std::string_view Name;
  std::optional<std::string_view> Value;
  // Takes a value, and was given none: nothing after '=', or no next
  // argument that is not itself an option or '--'.
  bool ValueMissing = false;
};

// The option at index, as GNU tools read theirs: the value of an option that
// takes one follows '=' or stands in the next argument; a value that begins
// with "--" is given with '='. Moves index past what it reads, and needs no
// heap.
OptionRead ReadOption(const Arguments& arguments, std::size_t& index) {
  // The views returned point into arguments, which must outlive them; index must be below
  // arguments.size() on entry.
  const std::string_view argument = arguments[index++];
  const std::size_t equals = argument.find('=');
  OptionRead option{argument.substr(0, equals), std::nullopt, false};
  bool takesValue = false;
  for (const std::string_view name : OptionsWithValues)
    takesValue = takesValue || name == option.Name;
  if (!takesValue) {
    // The whole argument becomes the name again, so "--watch=1" is refused as unknown instead of
    // being read as --watch.
    option.Name = argument;
    return option;
  }
  if (equals != std::string_view::npos) {
    // Only the first '=' separates: "--header=a=b" gives the value "a=b".
    option.Value = argument.substr(equals + 1);
  } else if (index < arguments.size() && !arguments[index].starts_with(OptionPrefix)) {
    option.Value = arguments[index++];
  }
  // "--header=" has a value that is present but empty, and counts as missing too.
  option.ValueMissing = !option.Value || option.Value->empty();
  return option;
}

// Takes the option; false when it ends the options.
bool TakeOption(const OptionRead& option, CommandLine& line) {
  // This test comes first because the branches below dereference option.Value.
  if (option.ValueMissing) {
    line.OptionWithoutValue = std::string(option.Name);
    return false;
  }
  if (option.Name == HeaderOption) {
    line.HeaderName = std::string(*option.Value);
  } else if (option.Name == MessagesOption || option.Name == LangOption) {
    // The value is only checked here and not kept in line; WordingAsked is what applies it.
    const bool known = option.Name == MessagesOption ? LayoutNamed(*option.Value).has_value()
                                                     : LanguageNamed(*option.Value).has_value();
    if (!known) {
      line.UnknownValue = {std::string(option.Name), std::string(*option.Value)};
      return false;
    }
  } else if (option.Name == NoWaitOption) {
    line.NoWait = true;
  } else if (option.Name == WatchOption) {
    line.Watch = true;
  } else if (option.Name == "--werror") {
    line.WarningsAreErrors = true;
  } else if (option.Name == "--help") {
    line.Help = true;
    return false;
  } else if (option.Name == "--version") {
    line.Version = true;
    return false;
  } else {
    line.UnknownOption = std::string(option.Name);
    return false;
  }
  return true;
}

}  // namespace

CommandLine ParseCommandLine(const Arguments& arguments) {
  CommandLine line;
  std::size_t index = 0;
  while (index < arguments.size() && arguments[index].starts_with(OptionPrefix)) {
    if (arguments[index] == OptionPrefix) {
      ++index;
      break;
    }
    // Returning here leaves Names empty and NamesStart 0, even if names follow.
    if (!TakeOption(ReadOption(arguments, index), line)) return line;
  }
  line.NamesStart = index;
  line.Names.assign(arguments.begin() + static_cast<std::ptrdiff_t>(index), arguments.end());
  return line;
}

std::string SourceNameOf(const CommandLine& line) {
  return DefaultExtension(line.Names.at(0), SourceExtension, false);
}

bool AsksToWatch(const CommandLine& line) {
  // A missing or unknown option value needs no test of its own: the parse then returned before it
  // filled Names.
  return line.Watch && !line.Help && !line.Version && !line.UnknownOption && !line.Names.empty();
}

std::vector<std::string> CompileArguments(const std::vector<std::string>& arguments,
                                          const CommandLine& line) {
  std::vector<std::string> compile{std::string(NoWaitOption)};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Before NamesStart "--watch" can only be the option, as a separate value never begins with
    // "--". From there on it is a name: "--watch -- --watch" becomes "--no-wait -- --watch".
    if (i >= line.NamesStart || arguments[i] != WatchOption) compile.push_back(arguments[i]);
  }
  return compile;
}

Wording WordingAsked(const Arguments& arguments) {
  Wording wording;
  std::size_t index = 0;
  while (index < arguments.size() && IsOption(arguments[index])) {
    const OptionRead option = ReadOption(arguments, index);
    if (!option.Value) continue;
    if (option.Name == MessagesOption) {
      // An unknown value keeps the layout found so far, and the last known one wins.
      wording.Layout = LayoutNamed(*option.Value).value_or(wording.Layout);
    } else if (option.Name == LangOption) {
      wording.Words = LanguageNamed(*option.Value).value_or(wording.Words);
    }
  }
  return wording;
}

bool SourceExists(Host& host, std::string_view name) {
  return host.GetAttributes(name);
}

}  // namespace glosa
