/*
 * Turns the shell's arguments into ViewerOptions in two steps: CommandLineParser reads them from
 * left to right, gathering options, mode and plain names, and Checked then judges the whole. Rules
 * that tie an option to a mode wait for the second step, so an option can stand before its mode. A
 * refusal is a UsageError whose text is built at the throw, in the language chosen by then. That
 * is why RequestedLanguage scans the arguments on its own, without throwing, and has to run before
 * ParseCommandLine.
 */
#include "glosaview/cli/command_line.h"

#include <charconv>
#include <map>
#include <set>
#include <string_view>

#include "glosaview/cli/cli_texts.h"

namespace glosaview {

namespace {

// Wider than any screen: a typing error rather than a width.
constexpr int LargestWidth = 1000;

// --html is not here because it takes a folder; Option handles it by name.
const std::map<std::string_view, ViewerMode> Modes = {
    {"--dump", ViewerMode::Dump},     {"--json", ViewerMode::Json},
    {"--source", ViewerMode::Source}, {"--check", ViewerMode::Check},
    {"--help", ViewerMode::Help},     {"--version", ViewerMode::Version},
};

// Those that take the next argument when no "=" gives their value.
const std::set<std::string_view> OptionsWithValues = {"--names", "--width", "--html", "--lang"};

bool IsSeparateValue(std::string_view argument) {
  return !argument.starts_with("--");
}

int ParseWidth(std::string_view value) {
  int width = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), width);
  // from_chars stops at the first character that does not fit, so 7x parses as 7 and is refused
  // because end falls short. 99999999999 is refused through error, being too large for an int.
  if (error != std::errc() || end != value.data() + value.size() || width < 1 ||
      width > LargestWidth) {
    throw UsageError(cli_texts::BadWidth(value, LargestWidth));
  }
  return width;
}

// For an unsigned type from_chars accepts no minus sign, so -1 is an error and does not wrap to a
// huge number.
std::size_t ParseMaxPages(std::string_view value) {
  std::size_t pages = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pages);
  if (error != std::errc() || end != value.data() + value.size() || pages < 1) {
    throw UsageError(cli_texts::BadMaxPages(value));
  }
  return pages;
}

// Good for one parse: Parse resets Next, but Options, ModeName and Names keep what they gathered.
class CommandLineParser {
 public:
  explicit CommandLineParser(const std::vector<std::string>& arguments) : Arguments(arguments) {}

  // arguments -> { option | file } [ '--' { file } ]
  ViewerOptions Parse() {
    bool optionsEnded = false;
    // The loop has no step of its own: Next moves when an argument is taken, and Value may take a
    // second one.
    for (Next = 0; Next < Arguments.size();) {
      const std::string& argument = Arguments[Next++];
      if (!optionsEnded && argument == "--") {
        optionsEnded = true;
      } else if (!optionsEnded && argument.starts_with("--")) {
        Option(argument);
      } else {
        File(argument);
      }
    }
    return Checked();
  }

 private:
  // option -> mode | '--html' folder | '--force' | '--max-pages' number | '--watch'
  //           | '--names' unit | '--no-names' | '--width' number | '--notes'
  //           | '--lang' language
  //           (a value also as '--option=value')
  void Option(std::string_view argument) {
    // Just the first '=' splits, so --names=a=b.pas gives a=b.pas. The optional tells --width= (an
    // empty value) from --width (none yet), and only the latter may take the next argument.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) value = argument.substr(equals + 1);
    if (name == "--names") {
      Options.NamesFile = std::string(Value(name, value));
    } else if (name == "--width") {
      Options.Width = ParseWidth(Value(name, value));
    } else if (name == "--html") {
      // Comes before the folder is read, so "--dump --html" is refused for its two modes and not
      // for the lacking folder.
      Mode(name, ViewerMode::Html);
      Options.SiteFolder = std::string(Value(name, value));
    } else if (name == "--max-pages") {
      Options.MaxPages = ParseMaxPages(Value(name, value));
    } else if (name == "--lang") {
      CheckLanguage(Value(name, value));
    } else if (name == "--force" && !value) {
      Options.Force = true;
    } else if (name == "--notes" && !value) {
      Options.Notes = true;
    } else if (name == "--watch" && !value) {
      Options.Watch = true;
    } else if (name == "--no-names" && !value) {
      Options.NoNames = true;
    } else if (auto mode = Modes.find(name); mode != Modes.end() && !value) {
      Mode(mode->first, mode->second);
    } else {
      // A flag or mode given a value also ends here, because its branch asks for !value.
      throw UsageError(cli_texts::UnknownOption(argument));
    }
  }

  // As GNU tools take theirs: after '=', or the next argument, unless that
  // is an option or '--' (a value that begins with "--" is given with '=').
  std::string_view Value(std::string_view name, std::optional<std::string_view> value) {
    // Next already stands past the option. Moving it past the value too keeps Parse from taking
    // that value for a file name.
    if (!value && Next < Arguments.size() && IsSeparateValue(Arguments[Next])) {
      value = Arguments[Next++];
    }
    if (!value || value->empty()) throw UsageError(cli_texts::OptionNeedsValue(name));
    return *value;
  }

  // Chosen before the parse, by RequestedLanguage.
  static void CheckLanguage(std::string_view value) {
    if (!TextLanguageNamed(value)) throw UsageError(cli_texts::UnknownLanguage(value));
  }

  void Mode(std::string_view name, ViewerMode mode) {
    if (ModeName) throw UsageError(cli_texts::TwoModes(*ModeName, name));
    ModeName = name;
    Options.Mode = mode;
  }

  void File(const std::string& name) { Names.push_back(name); }

  // command -> '--help' | '--version' | mode file | file [ topic ]
  ViewerOptions Checked() {
    // Nothing at all asks for the usage, as --help does.
    if (!ModeName && Names.empty()) return Options;
    if (!ModeName) Options.Mode = ViewerMode::Browse;
    // Returns before the names are looked at, so "--help x.hlp" is accepted and HelpFile stays
    // empty.
    if (Options.Mode == ViewerMode::Help || Options.Mode == ViewerMode::Version) return Options;
    if (Names.empty()) throw UsageError(cli_texts::NoHelpFile());
    // Browsing alone takes a second name, the topic. Names[most] is the first one too many: for
    // "a.hlp Intro more", Names[2] is more.
    const std::size_t most = Options.Mode == ViewerMode::Browse ? 2 : 1;
    if (Names.size() > most) throw UsageError(cli_texts::TooManyNames(Names[most]));
    Options.HelpFile = Names[0];
    if (Names.size() == 2) Options.Topic = Names[1];
    // Width is an optional, so a width asked for is told from none at all: even --width 78 is
    // refused outside --check.
    if (Options.Width && Options.Mode != ViewerMode::Check) {
      throw UsageError(cli_texts::WidthWithoutCheck());
    }
    if (Options.Force && Options.Mode != ViewerMode::Html) {
      throw UsageError(cli_texts::ForceWithoutHtml());
    }
    if (Options.MaxPages && Options.Mode != ViewerMode::Html) {
      throw UsageError(cli_texts::MaxPagesWithoutHtml());
    }
    if (Options.Watch && Options.Mode != ViewerMode::Html) {
      throw UsageError(cli_texts::WatchWithoutHtml());
    }
    if (Options.Notes && Options.Mode != ViewerMode::Check) {
      throw UsageError(cli_texts::NotesWithoutCheck());
    }
    if (Options.NoNames && Options.NamesFile) throw UsageError(cli_texts::NamesAndNoNames());
    return Options;
  }

  // A reference, so the caller's vector has to outlive the parser; ModeName may also be a view
  // into it.
  const std::vector<std::string>& Arguments;
  std::size_t Next = 0;
  ViewerOptions Options;
  // Empty until a mode is given. Options.Mode cannot tell this, as it holds Help from the start.
  std::optional<std::string_view> ModeName;
  std::vector<std::string> Names;
};

}  // namespace

ViewerOptions ParseCommandLine(const std::vector<std::string>& arguments) {
  return CommandLineParser(arguments).Parse();
}

bool AsksToWatch(const std::vector<std::string>& arguments) {
  try {
    return ParseCommandLine(arguments).Watch;
  } catch (const UsageError&) {
    return false;
  }
}

TextLanguage RequestedLanguage(const std::vector<std::string>& arguments) {
  TextLanguage requested = TextLanguage::French;
  // What follows "--" is a file name, even when spelled --lang=en.
  for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
    const std::string_view argument = arguments[i];
    const std::string_view name = argument.substr(0, argument.find('='));
    std::optional<std::string_view> value;
    // Without '=' the name is the whole argument, so a shorter name means there was one. In
    // --lang=en the name has 6 characters and the value starts at 7.
    if (name.size() < argument.size()) {
      value = argument.substr(name.size() + 1);
    } else if (OptionsWithValues.contains(name) && i + 1 < arguments.size() &&
               IsSeparateValue(arguments[i + 1])) {
      value = arguments[++i];
    }
    // An unknown language leaves the last known one in place: after "--lang=en --lang=xx" English
    // stands, and CheckLanguage refuses xx later.
    if (name == "--lang" && value) requested = TextLanguageNamed(*value).value_or(requested);
  }
  return requested;
}

}  // namespace glosaview
