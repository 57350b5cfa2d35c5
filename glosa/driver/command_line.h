#ifndef GLOSA_DRIVER_COMMAND_LINE_H
#define GLOSA_DRIVER_COMMAND_LINE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/host/host.h"

namespace glosa {

// What the arguments ask for: options, then the names.
struct CommandLine {
  bool NoWait = false;
  bool Help = false;
  bool Version = false;
  // Compile again after every change of the source, until Ctrl-C.
  bool Watch = false;
  // The first argument that looks like an option and is none.
  std::optional<std::string> UnknownOption;
  // Source, help file, unit; any further names are ignored.
  std::vector<std::string> Names;
  // Where the names begin among the arguments.
  std::size_t NamesStart = 0;
};

// commandline -> { option } [ '--' ] { name }
// option -> '--no-wait' | '--watch' | '--help' | '--version'
// Options count only before the first name; --help and --version end them.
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

// The existence test of the source: an existing directory counts too.
bool SourceExists(Host& host, std::string_view name);

}  // namespace glosa

#endif
