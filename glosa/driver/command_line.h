#ifndef GLOSA_DRIVER_COMMAND_LINE_H
#define GLOSA_DRIVER_COMMAND_LINE_H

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
  // The first argument that looks like an option and is none.
  std::optional<std::string> UnknownOption;
  // Source, help file, unit; any further names are ignored.
  std::vector<std::string> Names;
};

// commandline -> { option } [ '--' ] { name }
// option -> '--no-wait' | '--help' | '--version'
// Options count only before the first name; --help and --version end them.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The existence test of the source: an existing directory counts too.
bool SourceExists(Host& host, std::string_view name);

}  // namespace glosa

#endif
