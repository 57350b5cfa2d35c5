// Reads its input as a help file, and what follows a line "\0UNIT\0" in it
// as the unit of its names; runs every mode of the viewer on what reads,
// and stops where a promise breaks: a source that says it gives the file
// back must compile, in process over the in-memory host, to the same help
// file and to a unit of the same names, and the closest source of any other
// must hold no line that the compiler refuses for its length.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "glosa/diagnostics/messages.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"
#include "glosaview/check/help_checker.h"
#include "glosaview/decompile/source_writer.h"
#include "glosaview/dump/dump_writer.h"
#include "glosaview/json/json_writer.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/unit_names.h"

namespace {

constexpr std::string_view UnitSeparator("\n\0UNIT\0\n", 8);

[[noreturn]] void Broken(const char* promise, const std::string& detail) {
  std::fprintf(stderr, "broken: %s\n%s\n", promise, detail.c_str());
  std::abort();
}

using Constants = std::vector<std::pair<std::string, uint16_t>>;

Constants SortedConstants(const glosaview::UnitNames& names) {
  Constants constants;
  for (const glosaview::UnitConstant& constant : names.Constants()) {
    constants.emplace_back(constant.Name, constant.Value);
  }
  std::sort(constants.begin(), constants.end());
  return constants;
}

// The order of the unit's lines is the compiler's; the names are the file's.
void CheckCompilesBack(const glosaview::HelpFile& file, std::string_view helpBytes,
                       const std::string& source) {
  glosa::MemoryHost host;
  host.AddFile("FUZZ.TXT", source);
  if (glosa::RunGlosa(host, {"--no-wait", "FUZZ"}) != 0) {
    Broken("the source compiles", host.Output() + "\nsource:\n" + source);
  }
  if (host.FileContents("FUZZ.HLP") != helpBytes) {
    Broken("the source compiles to the same help file", source);
  }
  if (!file.Names) return;
  const glosaview::UnitReading unit =
      glosaview::ParseUnit("FUZZ.PAS", host.FileContents("FUZZ.PAS"));
  if (!unit.Names || SortedConstants(*unit.Names) != SortedConstants(*file.Names)) {
    Broken("the source compiles to a unit of the same names", source);
  }
}

void CheckNoLineTooLong(const std::string& source) {
  glosa::MemoryHost host;
  host.AddFile("FUZZ.TXT", source);
  glosa::RunGlosa(host, {"--no-wait", "FUZZ"});
  if (host.Output().find(glosa::messages::LineTooLong.French) != std::string::npos) {
    Broken("no line of the closest source is too long", host.Output() + "\nsource:\n" + source);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t separator = input.find(UnitSeparator);
  const std::string_view helpBytes = input.substr(0, separator);
  glosaview::HelpFile file;
  try {
    file = glosaview::ParseHelpFile("FUZZ.HLP", helpBytes);
  } catch (const glosaview::ReadError&) {
    return 0;
  }
  if (separator != std::string_view::npos) {
    file.Names =
        glosaview::ParseUnit("FUZZ.PAS", input.substr(separator + UnitSeparator.size())).Names;
  }
  std::ostringstream sink;
  glosaview::WriteDump(file, sink);
  glosaview::WriteJson(file, sink);
  glosaview::CheckHelpFile(file);
  const glosaview::DecompiledSource source = glosaview::DecompileHelpFile(file);
  if (source.Problems.empty()) {
    CheckCompilesBack(file, helpBytes, source.Bytes);
  } else {
    CheckNoLineTooLong(source.Bytes);
  }
  return 0;
}
