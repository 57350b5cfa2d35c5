#ifndef GLOSA_DRIVER_COMMAND_LINE_H
#define GLOSA_DRIVER_COMMAND_LINE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/diagnostics/message.h"
#include "glosa/host/host.h"

namespace glosa {

// What the arguments ask for: options, then the names.
struct CommandLine {
  bool NoWait = false;
  bool Help = false;
  bool Version = false;
  // A run that warned fails.
  bool WarningsAreErrors = false;
  // Compile again after every change of the source, until Ctrl-C.
  bool Watch = false;
  // The C header's name, as typed.
  std::optional<std::string> HeaderName;
  // The first argument that looks like an option and is none.
  std::optional<std::string> UnknownOption;
  // An option that takes a value, given none.
  std::optional<std::string> OptionWithoutValue;
  // An option given a value it does not know: the option, then the value.
  std::optional<std::pair<std::string, std::string>> UnknownValue;
  // Source, help file, unit; any further names are ignored.
  std::vector<std::string> Names;
  // Where the names begin among the arguments.
  std::size_t NamesStart = 0;
};

// commandline -> { option } [ '--' ] { name }
// option -> '--no-wait' | '--werror' | '--watch'
//         | '--messages' value ( 'console' | 'gnu' | 'json' )
//         | '--lang' value ( 'fr' | 'en' ) | '--header' value name | '--help' | '--version'
// value  -> '=' | a separate argument that does not begin with "--"
// Options count only before the first name; --help, --version, an unknown
// option and a missing or unknown value end them.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The source's name, from the first name: the source's extension added
// when it has none.
std::string SourceNameOf(const CommandLine& line);

// Whether the command line asks to watch a source: --watch, with a name,
// and nothing that ends the run before a compile. Each compile of the watch
// is then the run of CompileArguments.
bool AsksToWatch(const CommandLine& line);
// The command line of each compile of a watch: --watch left out, and no
// wait for Enter at the end.
std::vector<std::string> CompileArguments(const std::vector<std::string>& arguments,
                                          const CommandLine& line);

// How the reports of the run are written.
struct Wording {
  MessageLayout Layout = MessageLayout::Console;
  Language Words = Language::French;
};

// The layout and the language that the options before the first name ask
// for, wherever they stand among them, so that a refusal of an option comes
// in them too; found without the heap, so that a run that runs out of
// memory before it reads its command line reports in them as well.
Wording WordingAsked(const std::vector<std::string>& arguments);

// The existence test of the source: an existing directory counts too.
bool SourceExists(Host& host, std::string_view name);

}  // namespace glosa

#endif
