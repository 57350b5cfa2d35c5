#ifndef GLOSAVIEW_READER_COMPILED_HELP_TESTING_H
#define GLOSAVIEW_READER_COMPILED_HELP_TESTING_H

#include <string>
#include <string_view>

#include "glosa/driver/demo_files_testing.h"
#include "glosa/host/memory_host.h"

namespace glosaview::testing_support {

// What one run of the compiler left behind.
struct CompiledHelp {
  int ExitCode = -1;
  std::string HelpFile;
  std::string Unit;
  std::string Console;
};

// Compiles source as BASE.TXT with the compiler itself, in memory.
CompiledHelp CompileWithGlosa(std::string_view source, std::string_view base = "DEMO");

// The source of the bundled example, as it is in the repository.
std::string ExampleSource();

// The five-line demonstration source of the compiler's tests.
inline const std::string& DemoSource = glosa::demo::Source;

// A host holding the files of a compiled source as GLOSA names them: BASE.HLP,
// and BASE.PAS when withUnit (.hlp and .pas when the base has small letters).
void AddCompiled(glosa::MemoryHost& host, const CompiledHelp& compiled, std::string_view base,
                 bool withUnit);

// Bytes from numbers, for hand-made files.
std::string Bytes(std::initializer_list<int> values);

}  // namespace glosaview::testing_support

#endif
