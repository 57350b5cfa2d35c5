/*
 * Supplies help files for tests by running the real compiler on files held in memory, and helps to
 * place the results on such a host or to write files byte by byte.
 */
#include "glosaview/reader/compiled_help_testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "glosa/driver/run.h"
#include "language/file_name.h"

namespace glosaview::testing_support {

CompiledHelp CompileWithGlosa(std::string_view source, std::string_view base) {
  glosa::MemoryHost host;
  const std::string name(base);
  // The source is stored with its extension but the compiler gets the bare name. The results are
  // read back under .HLP and .PAS, which suits a base in capitals. A failed run is not reported
  // here; the caller can look at ExitCode and Console.
  host.AddFile(name + ".TXT", source);
  CompiledHelp compiled;
  compiled.ExitCode = glosa::RunGlosa(host, {"--no-wait", name});
  compiled.HelpFile = host.FileContents(name + ".HLP");
  compiled.Unit = host.FileContents(name + ".PAS");
  compiled.Console = host.Output();
  return compiled;
}

std::string ExampleSource() {
  // Opened as binary so that the line ends reach the compiler as they are in the file.
  std::ifstream file(std::string(GLOSA_EXAMPLES_DIR) + "/tinyed.txt", std::ios::binary);
  // A missing file fails the test but does not stop it; the function then returns an empty source.
  EXPECT_TRUE(file) << "the bundled example is missing";
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void AddCompiled(glosa::MemoryHost& host, const CompiledHelp& compiled, std::string_view base,
                 bool withUnit) {
  host.AddFile(glosa::DefaultExtension(base, glosa::HelpFileExtension, false), compiled.HelpFile);
  if (withUnit)
    host.AddFile(glosa::DefaultExtension(base, glosa::UnitExtension, false), compiled.Unit);
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  // Appending one char at a time keeps zero bytes, at which a literal would end when turned into a
  // string. Only the low eight bits of a value count.
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

}  // namespace glosaview::testing_support
