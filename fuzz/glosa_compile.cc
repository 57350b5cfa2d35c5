// Compiles its input as a help source, in process over the in-memory host,
// over previous outputs, and stops at the first run that breaks a promise:
// an end other than success, an error or too many names; a help file the
// reader rejects; a unit the viewer cannot read; a previous output changed
// by a failed run; a temporary or a handle left behind; and, compiled again
// with --messages=json, anything but one document whose reports end as the
// run did.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/driver/run.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/unit_names.h"

namespace {

const std::string PreviousHelp = "previous help file";
const std::string PreviousUnit = "unit previous;";

[[noreturn]] void Broken(const char* promise, const glosa::MemoryHost& host) {
  std::fprintf(stderr, "broken: %s\nconsole: %s\n", promise, host.Output().c_str());
  std::abort();
}

void CheckCompiled(const glosa::MemoryHost& host) {
  if (host.FileNames() != std::vector<std::string>{"FUZZ.HLP", "FUZZ.PAS", "FUZZ.TXT"}) {
    Broken("a completed run leaves its two outputs and nothing else", host);
  }
  try {
    glosaview::ParseHelpFile("FUZZ.HLP", host.FileContents("FUZZ.HLP"));
  } catch (const glosaview::ReadError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Broken("the reader takes every help file the compiler writes", host);
  }
  const glosaview::UnitReading unit =
      glosaview::ParseUnit("FUZZ.PAS", host.FileContents("FUZZ.PAS"));
  if (unit.Warning || unit.Names->UnitName() != "FUZZ") Broken("the unit is whole", host);
}

void CheckFailed(const glosa::MemoryHost& host) {
  if (host.FileNames() != std::vector<std::string>{"FUZZ.HLP", "FUZZ.PAS", "FUZZ.TXT"} ||
      host.FileContents("FUZZ.HLP") != PreviousHelp ||
      host.FileContents("FUZZ.PAS") != PreviousUnit) {
    Broken("a failed run leaves the previous outputs as they were, and no temporary", host);
  }
}

// The same run for other programs: the same end, told by its reports.
void CheckJsonReports(std::string_view source, int exitCode) {
  glosa::MemoryHost host;
  host.AddFile("FUZZ.TXT", source);
  host.AddFile("FUZZ.HLP", PreviousHelp);
  host.AddFile("FUZZ.PAS", PreviousUnit);
  if (glosa::RunGlosa(host, {"--messages=json", "FUZZ"}) != exitCode) {
    Broken("the layout never changes how a run ends", host);
  }
  const nlohmann::json document = nlohmann::json::parse(host.Output(), nullptr, false);
  if (document.is_discarded() || !document["reports"].is_array()) {
    Broken("the JSON layout writes one document", host);
  }
  const nlohmann::json& reports = document["reports"];
  const bool endsInError = !reports.empty() && reports.back()["severity"] == "error";
  if (endsInError != (exitCode != 0))
    Broken("a run that fails ends its reports with the error", host);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  glosa::MemoryHost host;
  host.AddFile("FUZZ.TXT", source);
  host.AddFile("FUZZ.HLP", PreviousHelp);
  host.AddFile("FUZZ.PAS", PreviousUnit);
  const int exitCode = glosa::RunGlosa(host, {"--no-wait", "FUZZ"});
  if (host.FileContents("FUZZ.TXT") != source) Broken("the source is never written", host);
  if (host.OpenHandles() != 0) Broken("every file is closed", host);
  if (exitCode == 0) {
    CheckCompiled(host);
  } else if (exitCode == 1 || exitCode == glosa::CollectionOverflowCode) {
    CheckFailed(host);
  } else {
    Broken("a run ends in success, an error, or with too many names", host);
  }
  CheckJsonReports(source, exitCode);
  return 0;
}
